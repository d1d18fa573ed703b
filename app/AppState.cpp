#include "app/AppState.h"

#include "model/StyleSheetObject.h"

#include <QFile>

AppState::AppState() = default;
AppState::~AppState() = default;

void AppState::DeletePreviewFile() const
{
    if (!PreviewFilePath.isEmpty() && QFile::exists(PreviewFilePath))
        QFile::remove(PreviewFilePath);
}
