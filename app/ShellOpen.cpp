#include "app/ShellOpen.h"

#include "app/Desktop.h"

#include <QUrl>

void ShellOpen(Desktop &desktop, const QString &target)
{
    // An address names its scheme; anything else is a local file.
    const QUrl url(target);
    const bool address = url.scheme().size() > 1 && !target.startsWith(QLatin1Char('/'));
    desktop.OpenUrl(address ? url.toString() : QUrl::fromLocalFile(target).toString());
}
