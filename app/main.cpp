#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream(stdout) << "TovelStyle: the stylesheet model is built; the main window is not "
                           "there yet.\n";
    return 0;
}
