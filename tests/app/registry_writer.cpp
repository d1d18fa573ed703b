// Not a test on its own: writes many values into the registry store, one open and one write at
// a time, so a test can run two of these at once against the same hive.
// Arguments: a value-name prefix and a count.

#include "app/FBRegistry.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QString prefix = arguments[1];
    const int count = arguments[2].toInt();
    for (int i = 0; i < count; ++i) {
        FBRegistry registry;
        registry.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Race"));
        registry.setValue(prefix + QString::number(i), QStringLiteral("x"));
    }
    return 0;
}
