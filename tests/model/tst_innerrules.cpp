// Rules inside conditional groups and nesting rules: found, edited, renamed, removed and added
// in place, the rest of the block keeping its bytes.

#include "app/AppState.h"
#include "model/InnerRules.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/ScriptedPrompts.h"

#include <QtTest>

#include <functional>

namespace {

// One @media block that holds a comment, a rule, a nested @supports group with one rule, and a
// last rule. Find numbers them 0 to 3: .nav, @supports, .grid, .nav a. The edit rows address rules
// by these indices.
const char kMedia[] = "@media (min-width: 768px) {\n"
                      "  /* wide */\n"
                      "  .nav { float: left; }\n"
                      "  @supports (display: grid) {\n"
                      "    .grid { display: grid }\n"
                      "  }\n"
                      "  .nav a { color: red }\n"
                      "}";

using Edit = std::function<void(StyleSheetObject &)>;

// Each label is indented by two blanks per level below the top, so depth 1 has none and depth 2
// has two, and gets " [group]" or " [nests]" when the rule holds other rules.
QStringList Labels(const std::vector<InnerRules::Rule> &rules)
{
    QStringList labels;
    for (const InnerRules::Rule &rule : rules)
        labels.append(QString(rule.depth * 2 - 2, u' ') + rule.label +
                      (rule.group ? QStringLiteral(" [group]") : QString()) +
                      (rule.nests ? QStringLiteral(" [nests]") : QString()));
    return labels;
}

} // namespace

// Registering the std::function type lets each data row carry its edit as a QTest column.
Q_DECLARE_METATYPE(Edit)

class TestInnerRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsTheRulesAGroupHolds_data();
    void findsTheRulesAGroupHolds();
    void editsChangeOnlyTheirRule_data();
    void editsChangeOnlyTheirRule();
    void conditionNamesTheGroupsAround();
    void savedWithTheFormattingKeptOrTidy();
};

void TestInnerRules::findsTheRulesAGroupHolds_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("media, two deep")
        << QString(kMedia)
        << QStringList{".nav", "@supports (display: grid) [group]", "  .grid", ".nav a"};
    // A @layer with a body is read like a conditional group, and the rules inside it are listed.
    QTest::newRow("layer with a body")
        << "@layer base { html { color: black } }" << QStringList{"html"};
    QTest::newRow("container and scope")
        << "@container card (min-width: 4em) { @scope (.card) { img { width: 100% } } }"
        << QStringList{"@scope (.card) [group]", "  img"};
    QTest::newRow("nesting")
        << "a { color: red; &:hover { color: blue } .x & { top: 0 } }"
        << QStringList{"&:hover", ".x &"};
    // A style rule that holds nested rules is itself listed, marked [nests], with its nested rules
    // one level below.
    QTest::newRow("nesting inside a rule inside a group")
        << "@media print { a { color: red; &:hover { color: blue } } }"
        << QStringList{"a [nests]", "  &:hover"};
    // Blocks whose inner braces are not style rules, such as keyframe steps or a @font-face, give
    // no entries.
    QTest::newRow("keyframes are no style rules")
        << "@keyframes spin { from { top: 0 } to { top: 1px } }" << QStringList{};
    QTest::newRow("font-face inside media is no rule")
        << "@media print { @font-face { font-family: x } p { top: 0 } }" << QStringList{"p"};
    QTest::newRow("braces in strings and comments")
        << "@media print { p::after { content: \"}\" } /* } */ q { top: 0 } }"
        << QStringList{"p::after", "q"};
}

void TestInnerRules::findsTheRulesAGroupHolds()
{
    QFETCH(QString, block);
    QFETCH(QStringList, labels);
    QCOMPARE(Labels(InnerRules::Find(block)), labels);
}

void TestInnerRules::editsChangeOnlyTheirRule_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("expected");

    // The rewritten rule takes the tidy layout: a selector followed by two blanks and "{",
    // declarations sorted with a tab after the colon, and every line indented like the line the
    // rule began on. That is two blanks here, four for .grid, and none for the nested &:hover
    // below.
    QTest::newRow("a value through a page")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) {
               StyleObject *nav = sheet.InnerStyle(0, 0);
               QVERIFY(nav);
               QCOMPARE(nav->Style(u"float"), QStringLiteral("left"));
               nav->setStyle("color", u"navy");
               sheet.WriteInner(nav);
           })
        << QString(kMedia).replace(".nav { float: left; }",
                                   ".nav  {\n  color:\tnavy;\n  float:\tleft;\n  }");
    QTest::newRow("two deep")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) {
               StyleObject *grid = sheet.InnerStyle(0, 2);
               grid->setStyle("gap", u"1em");
               sheet.WriteInner(grid);
           })
        << QString(kMedia).replace(".grid { display: grid }",
                                   ".grid  {\n    display:\tgrid;\n    gap:\t1em;\n    }");
    // A value set and then set back leaves the block byte for byte as read; the rule is not
    // reformatted.
    QTest::newRow("changed and changed back")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) {
               StyleObject *nav = sheet.InnerStyle(0, 0);
               nav->setStyle("float", u"right");
               nav->setStyle("float", u"left");
               sheet.WriteInner(nav);
           })
        << QString(kMedia);
    QTest::newRow("a rename")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) {
               StyleObject *link = sheet.InnerStyle(0, 3);
               link->setSelector(QStringLiteral(".nav a:hover"));
               sheet.WriteInner(link);
           })
        << QString(kMedia).replace(".nav a {", ".nav a:hover {");
    // Removing a rule also takes the line break and indentation that follow it, so no blank line
    // is left behind.
    QTest::newRow("a removal")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) { QVERIFY(sheet.RemoveInner(0, 0)); })
        << QString(kMedia).replace(".nav { float: left; }\n  ", "");
    // For the last rule, the line break and indentation before it go instead, so the closing "}"
    // keeps its own line.
    QTest::newRow("the last removed")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) { QVERIFY(sheet.RemoveInner(0, 3)); })
        << QString(kMedia).replace("\n  .nav a { color: red }", "");
    // With -1 as the group, the rule is appended at the block's top level after its four rules, so
    // its index is 4; it is written with an empty body.
    QTest::newRow("a rule added to the block")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) {
               QCOMPARE(sheet.AddInner(0, -1, QStringLiteral(".new")), 4);
           })
        << QString(kMedia).replace(".nav a { color: red }\n}", ".nav a { color: red }\n  .new  {\n  }\n}");
    QTest::newRow("a rule added to the inner group")
        << QString(kMedia) << Edit([](StyleSheetObject &sheet) {
               // Group 1 is the @supports rule; the new .cell goes after .grid (index 2) and takes
               // index 3, pushing ".nav a" to 4.
               QCOMPARE(sheet.AddInner(0, 1, QStringLiteral(".cell")), 3);
           })
        << QString(kMedia).replace("display: grid }\n  }",
                                   "display: grid }\n    .cell  {\n    }\n  }");
    QTest::newRow("a nested rule")
        << "a { color: red; &:hover { color: blue } }" << Edit([](StyleSheetObject &sheet) {
               StyleObject *hover = sheet.InnerStyle(0, 0);
               hover->setStyle("color", u"green");
               sheet.WriteInner(hover);
           })
        << "a { color: red; &:hover  {\ncolor:\tgreen;\n} }";
}

void TestInnerRules::editsChangeOnlyTheirRule()
{
    QFETCH(QString, block);
    QFETCH(Edit, edit);
    QFETCH(QString, expected);
    // Each row builds a fresh state that owns the sheet; with LF line breaks set, the written
    // rules use "\n", as the expected strings do.
    AppState state;
    ScriptedPrompts prompts;
    state.DocumentLineBreaks = LineBreaks::Lf;
    state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
    StyleSheetObject &sheet = *state.CurrentStyleSheet;
    sheet.setCode(block);
    // The whole text must read as one block, so block index 0 in the edits is the @media rule.
    QCOMPARE(sheet.Blocks().size(), 1);
    edit(sheet);
    QCOMPARE(sheet.Blocks().constFirst(), expected);
    // The block reads back with the same rules it was written with.
    QCOMPARE(Labels(InnerRules::Find(sheet.Blocks().constFirst())).size(),
             Labels(InnerRules::Find(expected)).size());
}

void TestInnerRules::conditionNamesTheGroupsAround()
{
    const std::vector<InnerRules::Rule> rules = InnerRules::Find(QString(kMedia));
    // The condition for .grid (rule 2) joins the heads of every group around it, outermost first,
    // with " and "; rule 0 sits only in the @media.
    QCOMPARE(InnerRules::Condition(QString(kMedia), rules, 2),
             QStringLiteral("@media (min-width: 768px) and @supports (display: grid)"));
    QCOMPARE(InnerRules::Condition(QString(kMedia), rules, 0),
             QStringLiteral("@media (min-width: 768px)"));
}

void TestInnerRules::savedWithTheFormattingKeptOrTidy()
{
    // Only the edited rule's text changes, in both ways of writing.
    const QString text = QStringLiteral(".a { top: 0 }\n\n") + kMedia + QStringLiteral("\n");
    // The plain ".a" rule before the @media is not a block, so the @media is still block 0. It is
    // kept as written when formatting is kept, and rewritten in the tidy layout otherwise.
    for (const bool keep : {true, false}) {
        AppState state;
        ScriptedPrompts prompts;
        state.KeepOriginalFormatting = keep;
        state.DocumentLineBreaks = LineBreaks::Lf;
        state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
        StyleSheetObject &sheet = *state.CurrentStyleSheet;
        sheet.setCode(text);
        StyleObject *link = sheet.InnerStyle(0, 3);
        link->setStyle("color", u"blue");
        sheet.WriteInner(link);
        const QString edited = QString(kMedia).replace(".nav a { color: red }",
                                                       ".nav a  {\n  color:\tblue;\n  }");
        QCOMPARE(sheet.Code(), keep ? QStringLiteral(".a { top: 0 }\n\n") + edited + "\n"
                                    : QStringLiteral(".a  {\ntop:\t0;\n}\n\n") + edited + "\n");
        // The edited block is the one marked as changed.
        QVERIFY(sheet.BlockModified(0));
    }
}

QTEST_GUILESS_MAIN(TestInnerRules)
#include "tst_innerrules.moc"
