// Saving with the original formatting kept: what the user did not change keeps its bytes.

#include "FakeWindow.h"
#include "app/AppState.h"
#include "app/Documents.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/Corpus.h"
#include "support/Files.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A small stylesheet with what real ones hold: a statement, comments between rules and inside
// one, a repeated selector, a block, and a rule on the last line.
const char kSheet[] = "@charset \"utf-8\";\n"
                      "/* Site styles */\n"
                      "\n"
                      ".note { color: red }\n"
                      "\n"
                      "/* alerts */\n"
                      ".alert {\n"
                      "  color: blue; /* brand */\n"
                      "  font-weight: bold;\n"
                      "}\n"
                      "\n"
                      ".note { margin-top: 0 }\n"
                      "@media print { .note { color: black } }\n"
                      ".tail{x:y}\n";

// Replaces the first occurrence of before with after. When before is absent it returns a marker
// text, so an expectation built from a mistaken fragment fails visibly instead of matching the
// unchanged input.
QByteArray Replaced(QByteArray text, const char *before, const char *after)
{
    const qsizetype at = text.indexOf(before);
    return at < 0 ? QByteArray("<not found>") : text.replace(at, qsizetype(strlen(before)), after);
}

// Encodes UTF-8 text as UTF-16 little-endian with a byte-order mark in front, the form the
// wide-file test writes and expects back.
QByteArray Utf16WithMark(const QByteArray &utf8)
{
    QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encode(QString::fromUtf8(utf8));
}

// The lines of before that a line diff shows as replaced: those between the lines both texts
// begin with and the lines both end with.
QByteArray ReplacedLines(const QByteArray &before, const QByteArray &after)
{
    // Splitting on LF alone leaves any CR at the end of each line.
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = after.split('\n');
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    // tail is bounded by the lines left after head, so no line is counted in both. For example a =
    // x,y and b = x,z,y gives head 1 and tail 1. The result is then empty, which marks a pure
    // insertion.
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    // Identical texts give a head equal to the line count and an empty result.
    return a.mid(head, a.size() - head - tail).join('\n');
}

using Edit = std::function<void(StyleSheetObject &)>;

// Returns the index of the first block whose text starts with opening, or -1 if none does.
int BlockIndex(const StyleSheetObject &sheet, QStringView opening)
{
    const QStringList blocks = sheet.Blocks();
    for (int i = 0; i < blocks.size(); ++i) {
        if (blocks[i].startsWith(opening))
            return i;
    }
    return -1;
}

} // namespace

// Registers the edit function type so QTest data columns can hold it.
Q_DECLARE_METATYPE(Edit)

class TestKeepFormatting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyFileComesBackByteForByte_data();
    void everyFileComesBackByteForByte();
    void oneEditChangesOnlyItsRule_data();
    void oneEditChangesOnlyItsRule();
    void wideFilesKeepTheirEncoding();
    void repeatedRulesAreStylesOfTheirOwn();
    void rulesAreTakenApartWhenFirstUsed();
    void tidyWritingIsUnchanged();
    void changesAreMarkedUntilSaved();

private:
    QString Path(const QString &name) const { return m_dir->filePath(name); }
    // Opens the bytes as a file of that name, edits and saves; returns the bytes written.
    QByteArray OpenEditSave(const QString &name, const QByteArray &bytes, const Edit &edit);

    // Declared before the objects that refer to it and after the window, so the members are
    // destroyed in a safe order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    // Answers any prompts Documents raises and records their texts for the checks.
    ScriptedPrompts m_prompts;
    FakeWindow m_window;
    // Declared after the state, prompts and window it refers to, so it is destroyed before them;
    // cleanup also resets it first.
    std::unique_ptr<Documents> m_docs;
};

void TestKeepFormatting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<AppState>();
    // Every test here reads and writes with the original formatting kept, unless it switches the
    // flag itself.
    m_state->KeepOriginalFormatting = true;
    // Fresh prompts each test, so recorded texts and scripted answers do not carry over.
    m_prompts = ScriptedPrompts();
    m_docs = std::make_unique<Documents>(*m_state, m_prompts);
    m_docs->setWindow(&m_window);
    // Fails the test early if Documents cannot start an untitled document.
    QVERIFY(m_docs->NewDocument());
}

void TestKeepFormatting::cleanup()
{
    // Documents goes before the state it was given by reference.
    m_docs.reset();
    m_state.reset();
    m_dir.reset();
}

QByteArray TestKeepFormatting::OpenEditSave(const QString &name, const QByteArray &bytes,
                                            const Edit &edit)
{
    WriteBytes(Path(name), bytes);
    m_docs->OpenDocument(Path(name));
    // If opening failed the document path is not the new file, and the marker makes the caller's
    // comparison fail.
    if (m_state->DocumentPath != Path(name))
        return "<not opened>";
    edit(*m_state->CurrentStyleSheet);
    // Set by hand because the edit went to the sheet directly, not through Documents.
    m_state->DocumentModified = true;
    m_docs->SaveDocument();
    return ReadBytes(Path(name));
}

void TestKeepFormatting::everyFileComesBackByteForByte_data()
{
    QTest::addColumn<QString>("path");
    // One row per corpus stylesheet and web page, each named from its path.
    for (const QString &path : CorpusFiles({"*.css", "*.html"}))
        QTest::newRow(CorpusRowName(path).constData()) << path;
}

void TestKeepFormatting::everyFileComesBackByteForByte()
{
    QFETCH(QString, path);
    const QByteArray original = ReadBytes(path);
    // Keeps an empty or truncated corpus file from passing trivially.
    QVERIFY(original.size() > 100);
    const QByteArray saved =
        OpenEditSave(QFileInfo(path).fileName(), original, [](StyleSheetObject &sheet) {
            // Every rule is looked at, as selecting each in turn would.
            for (StyleObject *style : sheet.NewEnum())
                style->Code();
        });
    QVERIFY(saved == original);
    // Nothing was removed on reading, so nothing is announced.
    QCOMPARE(m_prompts.Texts(), QStringList());
}

void TestKeepFormatting::oneEditChangesOnlyItsRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Edit>("edit");
    // The lines of the input the edit may change (a line diff's "-" lines), and the output.
    QTest::addColumn<QByteArray>("touched");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray sheet = kSheet;
    // The .alert rule exactly as kSheet holds it, from selector to closing brace.
    const QByteArray alert = ".alert {\n  color: blue; /* brand */\n  font-weight: bold;\n}";
    // Its closing line is the same in both layouts.
    const QByteArray alertLines = alert.chopped(2);
    // Builds an edit that sets color on the style with the given key and does nothing if no style
    // has that key.
    const auto setColour = [](const char *key, const char *value) {
        return Edit([=](StyleSheetObject &sheet) {
            if (StyleObject *s = sheet.Style(QString::fromUtf8(key)))
                s->setStyle(QStringLiteral("color"), QString::fromUtf8(value));
        });
    };

    // A changed rule is rewritten in the tidy layout, with its inner comment moved ahead of the
    // declarations; the rest of the sheet keeps its bytes. The tidy layout puts two blanks before
    // the brace and one declaration per line, with a tab after each colon.
    QTest::newRow("a value through a page")
        << "site.css" << sheet << setColour(".alert", "green") << alertLines
        << Replaced(sheet, alert, ".alert  {\n/* brand */\ncolor:\tgreen;\nfont-weight:\tbold;\n}");
    // A value set back to what was read leaves the file exactly as it was, so no line is touched.
    QTest::newRow("a value changed and changed back")
        << "site.css" << sheet << Edit([](StyleSheetObject &sheet) {
               sheet.Style(QStringLiteral(".alert"))->setStyle("color", u"green");
               sheet.Style(QStringLiteral(".alert"))->setStyle("color", u"blue");
           })
        << QByteArray() << sheet;
    // A rename alone keeps the rule's body text. Only the selector changes, and the single space
    // before the brace stays.
    QTest::newRow("a rename")
        << "site.css" << sheet << Edit([](StyleSheetObject &sheet) {
               sheet.Style(QStringLiteral(".alert"))->setSelector(QStringLiteral(".warning"));
           })
        << QByteArray(".alert {") << Replaced(sheet, ".alert {", ".warning {");
    // A rename and a value change together rewrite the whole rule in the tidy layout under its new
    // selector.
    QTest::newRow("a rename and a value")
        << "site.css" << sheet << Edit([](StyleSheetObject &sheet) {
               StyleObject *alert = sheet.Style(QStringLiteral(".alert"));
               alert->setSelector(QStringLiteral(".warning"));
               alert->setStyle("color", u"green");
           })
        << alertLines
        << Replaced(sheet, alert, ".warning  {\n/* brand */\ncolor:\tgreen;\nfont-weight:\tbold;\n}");
    // Removing a rule also takes the blank line after it, so no double gap is left between its
    // neighbours.
    QTest::newRow("a removal")
        << "site.css" << sheet
        << Edit([](StyleSheetObject &sheet) { sheet.Remove(QStringLiteral(".alert")); })
        << alert + "\n" << Replaced(sheet, alert + "\n\n", "");
    // The last rule goes with the line break before it, leaving the text ending in the @media line
    // and its newline.
    QTest::newRow("the last rule removed")
        << "site.css" << sheet
        << Edit([](StyleSheetObject &sheet) { sheet.Remove(QStringLiteral(".tail")); })
        << QByteArray(".tail{x:y}") << Replaced(sheet, "\n.tail{x:y}", "");
    // A new rule is appended after the existing text on a line of its own, and nothing that was
    // read is touched.
    QTest::newRow("a new rule")
        << "site.css" << sheet << Edit([](StyleSheetObject &sheet) {
               sheet.Add(QStringLiteral(".new"))->setStyle("color", u"red");
           })
        << QByteArray() << sheet + "\n.new  {\ncolor:\tred;\n}\n";
    // When the text ends in an unclosed comment, the new rule goes before that comment with a
    // blank line on each side, so the comment cannot swallow it.
    QTest::newRow("a new rule before a text left open")
        << "open.css" << QByteArray("a { color: red }\n\n/* never closed")
        << Edit([](StyleSheetObject &sheet) { sheet.Add(QStringLiteral("b")); }) << QByteArray()
        << QByteArray("a { color: red }\n\nb  {\n}\n\n/* never closed");
    // Replacing the declarations as raw text also rewrites the rule tidy, one declaration per
    // line.
    QTest::newRow("a raw edit")
        << "site.css" << sheet << Edit([](StyleSheetObject &sheet) {
               sheet.Style(QStringLiteral(".note"))->setDeclarations(u"color: red; padding-top: 1px");
           })
        << QByteArray(".note { color: red }")
        << Replaced(sheet, ".note { color: red }", ".note  {\ncolor:\tred;\npadding-top:\t1px;\n}");
    // The key .note (2) names the second rule with selector .note. Only that rule changes, and its
    // written selector stays .note.
    QTest::newRow("the second rule of a repeated selector")
        << "site.css" << sheet << setColour(".note (2)", "gray")
        << QByteArray(".note { margin-top: 0 }")
        << Replaced(sheet, ".note { margin-top: 0 }", ".note  {\ncolor:\tgray;\nmargin-top:\t0;\n}");
    // A block is replaced by its new text as given, without tidying, and only its line changes.
    QTest::newRow("a block")
        << "site.css" << sheet << Edit([](StyleSheetObject &sheet) {
               QVERIFY(sheet.setBlock(BlockIndex(sheet, u"@media"),
                                      "@media print { .note { color: gray } }"));
           })
        << QByteArray("@media print { .note { color: black } }")
        << Replaced(sheet, "color: black", "color: gray");
    // Removing a block takes its line break with it.
    QTest::newRow("a block removed")
        << "site.css" << sheet
        << Edit([](StyleSheetObject &sheet) { sheet.RemoveBlock(BlockIndex(sheet, u"@media")); })
        << QByteArray("@media print { .note { color: black } }")
        << Replaced(sheet, "@media print { .note { color: black } }\n", "");
    // A page with CR LF line ends and a style element; only the h1 rule inside it changes, and its
    // rewritten form uses CR LF too.
    const QByteArray page = "<!DOCTYPE html>\r\n<html><head>\r\n<style>\r\n  h1 { color: red }\r\n"
                            "  p { margin: 0 }\r\n</style>\r\n</head><body><h1>x</h1></body></html>\r\n";
    QTest::newRow("a web page")
        << "page.html" << page << setColour("h1", "navy") << QByteArray("  h1 { color: red }\r")
        << Replaced(page, "h1 { color: red }", "h1  {\r\ncolor:\tnavy;\r\n}");
    // The quote in the selector opens a string that runs to the line end, so the selector and the
    // rule's key include the newline. The rewritten rule keeps that text as its selector, and only
    // the declaration line counts as touched.
    QTest::newRow("a selector whose string runs to the end of its line")
        << "string.css" << QByteArray("a\"b\n{ color: red }\n") << setColour("a\"b\n", "blue")
        << QByteArray("{ color: red }") << QByteArray("a\"b\n  {\ncolor:\tblue;\n}\n");
    // The tidy rewrite follows the file's CR LF line ends, and the touched lines keep their CR
    // because ReplacedLines splits on LF only.
    QTest::newRow("CR LF line ends")
        << "crlf.css" << QByteArray(".a {\r\n  color: red;\r\n}\r\n\r\n.b { top: 0 }\r\n")
        << setColour(".a", "blue") << QByteArray(".a {\r\n  color: red;\r")
        << QByteArray(".a  {\r\ncolor:\tblue;\r\n}\r\n\r\n.b { top: 0 }\r\n");
}

void TestKeepFormatting::oneEditChangesOnlyItsRule()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, input);
    QFETCH(Edit, edit);
    QFETCH(QByteArray, touched);
    QFETCH(QByteArray, expected);
    const QByteArray saved = OpenEditSave(name, input, edit);
    // Both the whole output and the set of changed input lines are checked, so matching text
    // reached through a wider rewrite still fails.
    QCOMPARE(saved, expected);
    QCOMPARE(ReplacedLines(input, saved), touched);
}

void TestKeepFormatting::wideFilesKeepTheirEncoding()
{
    // The file is read through its byte-order mark and written back as UTF-16 LE with the mark.
    // The unchanged comment, which holds a character beyond ASCII, comes back unchanged.
    const QByteArray saved =
        OpenEditSave("wide.css", Utf16WithMark("/* \xC3\xA9 */\n.a { color: red }\n.b { top: 0 }\n"),
                     [](StyleSheetObject &sheet) {
                         sheet.Style(QStringLiteral(".b"))->setStyle("color", u"blue");
                     });
    QCOMPARE(saved,
             Utf16WithMark("/* \xC3\xA9 */\n.a { color: red }\n.b  {\ncolor:\tblue;\ntop:\t0;\n}\n"));
}

void TestKeepFormatting::repeatedRulesAreStylesOfTheirOwn()
{
    // An empty edit still saves, and the file comes back unchanged.
    QCOMPARE(OpenEditSave("site.css", kSheet, [](StyleSheetObject &) {}), QByteArray(kSheet));
    const StyleSheetObject &sheet = *m_state->CurrentStyleSheet;
    QStringList keys;
    for (const StyleObject *style : sheet.NewEnum())
        keys.append(style->Key());
    // Styles are listed in file order, and the second .note rule gets the key .note (2) while its
    // selector stays .note.
    QCOMPARE(keys, (QStringList{".note", ".alert", ".note (2)", ".tail"}));
    QCOMPARE(sheet.Style(QStringLiteral(".note (2)"))->Selector(), QStringLiteral(".note"));
    // Each repeated rule holds only its own declarations; margin-top belongs to the second rule
    // alone.
    QCOMPARE(sheet.Style(QStringLiteral(".note"))->Style(u"margin-top"), QString());
    QCOMPARE(sheet.Style(QStringLiteral(".note (2)"))->Style(u"margin-top"), QStringLiteral("0"));
    // A key freed by a rename can be taken by a new style.
    sheet.Style(QStringLiteral(".note"))->setSelector(QStringLiteral(".memo"));
    QVERIFY(m_state->CurrentStyleSheet->Add(QStringLiteral(".note")));
    QVERIFY(!m_state->CurrentStyleSheet->Add(QStringLiteral(".note (2)")));
}

void TestKeepFormatting::rulesAreTakenApartWhenFirstUsed()
{
    // A rule that is never used is never taken apart, so what it holds, however odd, comes
    // back as written; the one used shows its declarations.
    const QByteArray text = ".a { color : red ;; margin: 0 auto }\n.b{top:1px}";
    QCOMPARE(OpenEditSave("a.css", text, [](StyleSheetObject &sheet) {
                 QCOMPARE(sheet.Style(QStringLiteral(".b"))->Style(u"top"), QStringLiteral("1px"));
             }),
             text);
    // Read after saving, .a's spaced-out value still parses to its plain text.
    QCOMPARE(m_state->CurrentStyleSheet->Style(QStringLiteral(".a"))->Style(u"margin"),
             QStringLiteral("0 auto"));
}

void TestKeepFormatting::tidyWritingIsUnchanged()
{
    // Read with the formatting kept and written tidy, rules come out sorted and each rule of a
    // repeated selector in its order.
    const QByteArray text = ".b { top: 0 }\n/* x */\n.a { color: red }\n.b { top: 1px }\n";
    WriteBytes(Path("a.css"), text);
    m_docs->OpenDocument(Path("a.css"));
    // Switched off after opening, Code writes the tidy form: rules sorted by selector, comments
    // dropped, and the two .b rules kept apart in file order.
    m_state->KeepOriginalFormatting = false;
    QCOMPARE(m_state->CurrentStyleSheet->Code(),
             QStringLiteral(".a  {\ncolor:\tred;\n}\n\n.b  {\ntop:\t0;\n}\n\n.b  {\ntop:\t1px;\n}\n"));
    // Switching back writes the text as it was read.
    m_state->KeepOriginalFormatting = true;
    QCOMPARE(m_state->CurrentStyleSheet->Code(), QString::fromUtf8(text));

    // Read tidy (comments gone, repeated rules merged) and written with the formatting kept:
    // what was not changed keeps its text, a merged style changed is written at its first rule.
    m_state->KeepOriginalFormatting = false;
    // The tidy read drops the comment and announces it; the scripted Ok answers that prompt.
    m_prompts.answers = {Prompts::Answer::Ok};
    m_docs->OpenDocument(Path("a.css"));
    m_state->KeepOriginalFormatting = true;
    // Nothing has changed yet, so with the flag back on the file's text comes back exactly.
    QCOMPARE(m_state->CurrentStyleSheet->Code(), QString::fromUtf8(text));
    m_state->CurrentStyleSheet->Style(QStringLiteral(".b"))->setStyle("color", u"red");
    // The merged .b is written at its first rule's place with its declarations sorted and the
    // later top: 1px, and the second .b rule's text is gone. The comment and .a keep their bytes.
    QCOMPARE(m_state->CurrentStyleSheet->Code(),
             QStringLiteral(".b  {\ncolor:\tred;\ntop:\t1px;\n}\n/* x */\n.a { color: red }\n"));
}

void TestKeepFormatting::changesAreMarkedUntilSaved()
{
    WriteBytes(Path("site.css"), kSheet);
    m_docs->OpenDocument(Path("site.css"));
    StyleSheetObject &sheet = *m_state->CurrentStyleSheet;
    // Collects the keys of modified styles, then the first six characters of each modified block,
    // so an @media block shows as @media.
    const auto marked = [&sheet]() {
        QStringList keys;
        for (const StyleObject *style : sheet.NewEnum()) {
            if (style->Modified())
                keys.append(style->Key());
        }
        for (int i = 0; i < sheet.Blocks().size(); ++i) {
            if (sheet.BlockModified(i))
                keys.append(sheet.Blocks()[i].left(6));
        }
        return keys;
    };
    QCOMPARE(marked(), QStringList());
    sheet.Style(QStringLiteral(".tail"))->Code(); // looked at, not changed
    sheet.Style(QStringLiteral(".alert"))->setStyle("color", u"green");
    // A renamed style is reported under its new key.
    sheet.Style(QStringLiteral(".note (2)"))->setSelector(QStringLiteral(".memo"));
    sheet.Add(QStringLiteral(".new"));
    QVERIFY(sheet.setBlock(BlockIndex(sheet, u"@media"), "@media print { a { top: 0 } }"));
    // Only the changed styles and block are marked; reading .tail's code did not mark it.
    QCOMPARE(marked(), (QStringList{".alert", ".memo", ".new", "@media"}));
    m_docs->SaveDocument();
    // Saving clears every mark.
    QCOMPARE(marked(), QStringList());
    // Saved again without a change, the file stays as the first save wrote it.
    const QByteArray first = ReadBytes(Path("site.css"));
    m_docs->SaveDocument();
    QCOMPARE(ReadBytes(Path("site.css")), first);
}

QTEST_GUILESS_MAIN(TestKeepFormatting)
#include "tst_keepformatting.moc"
