/*
 * Turns the program's arguments into one action: help, version, a parse error, or a run with the
 * positional words joined into one path. AsksForText only scans the words, with no parser.
 */
#include "app/CommandLine.h"

#include "app/ProductInfo.h"

#include <QCommandLineParser>

CommandLine::Result CommandLine::Parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("TovelStyle, an editor for CSS stylesheets."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        tr("FILE"), tr("The stylesheet or web page to open; the words after the options are one path.  "
           "Put -- before a name that begins with a dash."),
        tr("[FILE]"));
    Result result;
    if (!parser.parse(arguments)) {
        result.action = Action::Error;
        // The hint names the program by the last part of its first argument: /usr/bin/tovelstyle
        // gives "tovelstyle". With no arguments it falls back to tovelstyle.
        result.text = parser.errorText() + QLatin1Char('\n')
                      + tr("Try \"%1 --help\" for more information.")
                            .arg(arguments.value(0, QStringLiteral("tovelstyle")).section(QLatin1Char('/'), -1))
                      + QLatin1Char('\n');
        return result;
    }
    // Help is checked first, so it wins when both options are given.
    if (parser.isSet(help)) {
        result.action = Action::Help;
        result.text = parser.helpText();
    } else if (parser.isSet(version)) {
        result.action = Action::Version;
        result.text = QStringLiteral("TovelStyle ") + ProductInfo::VersionNumber() + QLatin1Char('\n');
    } else {
        // The words "my" and "sheet.css" become "my sheet.css". No words give an empty path.
        result.text = parser.positionalArguments().join(QLatin1Char(' '));
    }
    return result;
}

bool CommandLine::AsksForText(const QStringList &arguments)
{
    // Index 0 is the program name. A "--" ends the scan, so words after it are file names.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            return false;
        for (const char *option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (argument == QLatin1String(option))
                return true;
        }
    }
    return false;
}
