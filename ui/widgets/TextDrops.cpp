/*
 * Sorts drag data for the text boxes: any single local-file URL marks the data as files, and plain
 * text counts only when no such file is named.
 */
#include "ui/widgets/TextDrops.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace TextDrops {

bool HoldsFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

bool HoldsPlainText(const QMimeData *data)
{
    return data && data->hasFormat(QStringLiteral("text/plain")) && !HoldsFiles(data);
}

} // namespace TextDrops
