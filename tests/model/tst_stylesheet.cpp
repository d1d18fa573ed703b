/*
 * Drives StyleSheetObject through one Qt Test class and checks how it reads, edits and writes
 * stylesheet text. Before each slot, init builds a new AppState, a ScriptedPrompts and a sheet
 * owned by that state, and cleanup deletes them afterwards, so no slot sees another's styles,
 * blocks, host texts or prompts. Slots load text through setCode or setPastedCode. They then check
 * the styles read, the blocks and trailer kept, the host page texts stored on AppState, the
 * prompts recorded and the text Code writes back. Many slots also read the written text into a
 * second AppState and expect the same text back, so writing is stable.
 */
#include "app/AppState.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/ScriptedPrompts.h"

#include <QtTest>

namespace {

// Expected text of the information prompt about dropped comments. notices and savingKeepsMeaning
// compare it with ScriptedPrompts::Texts.
const QString kCommentsNotice = QStringLiteral(
    "TovelStyle removed comments from your stylesheet declaration.  If you save this file, "
    "these comments will be lost.");
// Expected text of the critical prompt for a page whose style element cannot be found.
// pageNotWrittenProperly expects it once, and onlyPagesAreTakenApart expects it never.
const QString kNotWrittenProperly = QStringLiteral(
    "This web page is not written properly.  If you modify this document and then save it under "
    "the same name, you will lose its contents.");

// Returns each style's selector in the order NewEnum yields them. The tests treat that order as
// the sheet's list order and compare it as a plain QStringList.
QStringList Selectors(const StyleSheetObject &sheet)
{
    QStringList selectors;
    for (StyleObject *style : sheet.NewEnum())
        selectors.append(style->Selector());
    return selectors;
}

} // namespace

// Fixture whose three pointers are rebuilt for every slot. Each slot ending in _data fills rows
// that Qt Test feeds, one row per run, to the slot of the same name without that suffix.
class TestStyleSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test slot, including once for each data
    // row.
    void init();
    void cleanup();

    void addFindRemove();
    void positionsAndEnumeration();
    void uniqueName();
    void resetClearsHostPage();
    void rekeyNeverLosesAStyle();
    void takenStylesGoBackWhereTheyStood_data();
    void takenStylesGoBackWhereTheyStood();
    void takenBlocksGoBackWhereTheyStood_data();
    void takenBlocksGoBackWhereTheyStood();
    void keptTextComesBackAfterTakeRenameAndBack_data();
    void keptTextComesBackAfterTakeRenameAndBack();

    void readRules_data();
    void readRules();
    void notices_data();
    void notices();
    void writesInSortedCascadeOrder();
    void writesEmptyStylesheet();
    void hostPage_data();
    void hostPage();
    void pageWithoutStyleBlockGetsOne();
    void keptAsWritten_data();
    void keptAsWritten();
    void blockEdits_data();
    void blockEdits();
    void onlyPagesAreTakenApart_data();
    void onlyPagesAreTakenApart();
    void pageNotWrittenProperly_data();
    void pageNotWrittenProperly();
    void savingKeepsMeaning_data();
    void savingKeepsMeaning();
    void trailerIsABlock();
    void repeatedSelectorMergesInLinearTime();

private:
    // Owns the sheet through CurrentStyleSheet; deleted in cleanup.
    AppState *m_state = nullptr;
    // The sheet holds a reference to this object, so it must outlive the sheet.
    ScriptedPrompts *m_prompts = nullptr;
    // Non-owning pointer into m_state; valid only between init and cleanup.
    StyleSheetObject *m_sheet = nullptr;
};

void TestStyleSheet::init()
{
    m_state = new AppState;
    m_prompts = new ScriptedPrompts;
    // The sheet takes the state and the prompts by reference, and both are heap objects that stay
    // alive until cleanup.
    m_state->CurrentStyleSheet = std::make_unique<StyleSheetObject>(*m_state, *m_prompts);
    m_sheet = m_state->CurrentStyleSheet.get();
}

void TestStyleSheet::cleanup()
{
    // Deleting the state first destroys the sheet it owns while the prompts object the sheet
    // refers to still exists.
    delete m_state;
    delete m_prompts;
    // The sheet went with the state, so the alias is cleared so that it cannot be used after
    // deletion.
    m_sheet = nullptr;
}

void TestStyleSheet::addFindRemove()
{
    // Selectors are compared exactly: class names are case-sensitive.
    StyleObject *h1 = m_sheet->Add(QStringLiteral("h1"));
    QVERIFY(h1);
    // A second Add for an existing selector is expected to return null and leave the count at one.
    QVERIFY(!m_sheet->Add(QStringLiteral("h1")));
    StyleObject *foo = m_sheet->Add(QStringLiteral(".Foo"));
    QVERIFY(foo);
    // Because ".foo" differs from ".Foo" only in letter case, it is a new style, which brings the
    // count to 3.
    QVERIFY(m_sheet->Add(QStringLiteral(".foo")));
    QCOMPARE(m_sheet->Count(), 3);
    QCOMPARE(m_sheet->Style(QStringLiteral("h1")), h1);
    QCOMPARE(m_sheet->Style(QStringLiteral(".Foo")), foo);
    QVERIFY(!m_sheet->Style(QStringLiteral("h2")));

    // Removing a selector that is not there returns false and leaves the count unchanged.
    QVERIFY(!m_sheet->Remove(QStringLiteral("h2")));
    QCOMPARE(m_sheet->Count(), 3);
    QVERIFY(m_sheet->Remove(QStringLiteral("h1")));
    QCOMPARE(m_sheet->Count(), 2);
    QVERIFY(!m_sheet->Style(QStringLiteral("h1")));
}

void TestStyleSheet::positionsAndEnumeration()
{
    for (const char *s : {"a", "b", "c"})
        m_sheet->Add(QString::fromLatin1(s));
    // Renaming "a" to "d" moves it from the front to the end of the list, which gives b, c, d.
    m_sheet->Style(QStringLiteral("a"))->setSelector(QStringLiteral("d"));
    QCOMPARE(Selectors(*m_sheet), (QStringList{"b", "c", "d"}));
    // Style(int) counts from 1: position 1 is "b" and 3 is "d", while 0 and 4 (past a count of 3)
    // return null.
    QCOMPARE(m_sheet->Style(1)->Selector(), QStringLiteral("b"));
    QCOMPARE(m_sheet->Style(3)->Selector(), QStringLiteral("d"));
    QVERIFY(!m_sheet->Style(0));
    QVERIFY(!m_sheet->Style(4));

    // A change of letter case refiles the style too.
    m_sheet->Style(QStringLiteral("b"))->setSelector(QStringLiteral("B"));
    // Renaming "b" to "B" moves it to the end as well, giving c, d, B.
    QCOMPARE(Selectors(*m_sheet), (QStringList{"c", "d", "B"}));
}

void TestStyleSheet::uniqueName()
{
    // With no style present, the first candidate, number 1, is free.
    QCOMPARE(m_sheet->UniqueName(QStringLiteral(".NewClass")), QStringLiteral(".NewClass1"));
    m_sheet->Add(QStringLiteral(".NewClass1"));
    m_sheet->Add(QStringLiteral(".NewClass3"));
    m_sheet->Add(QStringLiteral(".newclass2"));
    // Here ".newclass2" does not block 2 because case counts, and ".NewClass1" blocks 1, so the
    // first free name is ".NewClass2".
    QCOMPARE(m_sheet->UniqueName(QStringLiteral(".NewClass")), QStringLiteral(".NewClass2"));
}

void TestStyleSheet::resetClearsHostPage()
{
    // Only a document marked as HTML has its page text taken apart, which fills HostPrefix and
    // HostSuffix.
    m_state->DocumentIsHtml = true;
    m_sheet->setCode(QStringLiteral("<html><head><style>a{color:red}</style></head></html>"));
    QCOMPARE(m_sheet->Count(), 1);
    QVERIFY(!m_state->HostPrefix.isEmpty());
    // Reset is expected to clear the styles and also the page state kept on AppState: the HTML
    // flag and both host texts.
    m_sheet->Reset();
    QCOMPARE(m_sheet->Count(), 0);
    QVERIFY(!m_state->DocumentIsHtml);
    QVERIFY(m_state->HostPrefix.isEmpty());
    QVERIFY(m_state->HostSuffix.isEmpty());
}

void TestStyleSheet::rekeyNeverLosesAStyle()
{
    StyleObject *a = m_sheet->Add(QStringLiteral("a"));
    StyleObject *b = m_sheet->Add(QStringLiteral("b"));
    // Rekeying onto a key that is already in use must leave both styles under their old keys
    // rather than drop one.
    m_sheet->RekeyStyle(QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(m_sheet->Style(QStringLiteral("a")), a);
    QCOMPARE(m_sheet->Style(QStringLiteral("b")), b);
    QCOMPARE(m_sheet->Count(), 2);
    // Rekeying a key that is missing neither adds a style nor changes the order.
    m_sheet->RekeyStyle(QStringLiteral("missing"), QStringLiteral("c"));
    QCOMPARE(Selectors(*m_sheet), (QStringList{"a", "b"}));
}

void TestStyleSheet::takenStylesGoBackWhereTheyStood_data()
{
    QTest::addColumn<QString>("taken");
    // Each row takes one of the three styles, optionally adds new ones while it is out, and gives
    // the expected list order after PutBack.
    QTest::addColumn<QStringList>("added"); // styles added while the one taken is out
    QTest::addColumn<QStringList>("order"); // the list order after putting it back
    QTest::newRow("first") << "b" << QStringList() << QStringList{"b", "a", "c"};
    QTest::newRow("middle") << "a" << QStringList() << QStringList{"b", "a", "c"};
    QTest::newRow("last") << "c" << QStringList() << QStringList{"b", "a", "c"};
    // A style added while "c" is out goes after it once "c" is back, so "c" keeps its place as
    // third.
    QTest::newRow("last, one added meanwhile")
        << "c" << QStringList{"d"} << QStringList{"b", "a", "c", "d"};
}

void TestStyleSheet::takenStylesGoBackWhereTheyStood()
{
    QFETCH(QString, taken);
    QFETCH(QStringList, added);
    QFETCH(QStringList, order);
    // The "a" rule has two position declarations, so QuickCode after PutBack also checks that
    // fallbacks survive the round trip.
    m_sheet->setCode(QStringLiteral("b {color: red} a {position: -webkit-sticky; position: sticky} "
                                    "c {margin: 0 1px}"));
    // Captured before Take so the whole written text can be compared once the style is back.
    const QString written = m_sheet->Code();
    StyleObject *style = m_sheet->Style(taken);
    const QString rule = style->QuickCode();

    // Take removes the style from both the list and the lookup and hands it over in a record that
    // carries its key.
    StyleSheetObject::TakenStyle record = m_sheet->Take(taken);
    QVERIFY(!record.IsNull());
    QCOMPARE(record.Key(), taken);
    QCOMPARE(m_sheet->Style(taken), nullptr);
    QCOMPARE(m_sheet->Count(), 2);
    QVERIFY(!Selectors(*m_sheet).contains(taken));
    for (const QString &selector : added)
        m_sheet->Add(selector);

    // Back whole, fallbacks and all, the same object at its place.
    QVERIFY(m_sheet->PutBack(record));
    QVERIFY(record.IsNull());
    QCOMPARE(m_sheet->Style(taken), style);
    QCOMPARE(style->QuickCode(), rule);
    QCOMPARE(Selectors(*m_sheet), order);
    // Only when nothing was added is the written text expected to be unchanged, because an added
    // style is written too.
    if (added.isEmpty())
        QCOMPARE(m_sheet->Code(), written);
    // The style is filed again: a rename refiles it as before.
    style->setSelector(QStringLiteral("z"));
    QCOMPARE(m_sheet->Style(QStringLiteral("z")), style);

    // Nothing to take, nothing to put back; a key in use meanwhile keeps the record.
    QVERIFY(m_sheet->Take(QStringLiteral("missing")).IsNull());
    // Chooses a selector that is still present. If "b" was taken and has just been renamed to "z",
    // there is no "b" left, so "c" is used.
    const QString other = taken == u'b' ? QStringLiteral("c") : QStringLiteral("b");
    StyleSheetObject::TakenStyle again = m_sheet->Take(other);
    // Filling the freed key with a fresh style makes PutBack refuse, and the record stays non-null
    // so it is not lost.
    m_sheet->Add(other);
    QVERIFY(!m_sheet->PutBack(again));
    QVERIFY(!again.IsNull());
    // A default-constructed record is null, and PutBack rejects it.
    StyleSheetObject::TakenStyle none;
    QVERIFY(!m_sheet->PutBack(none));
}

void TestStyleSheet::takenBlocksGoBackWhereTheyStood_data()
{
    // The index of the block to take, and whether that block is the trailer, the text left open at
    // the end.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("trailer");
    QTest::newRow("first") << 0 << false;
    QTest::newRow("before the trailer") << 1 << false;
    QTest::newRow("the trailer") << 2 << true;
}

void TestStyleSheet::takenBlocksGoBackWhereTheyStood()
{
    QFETCH(int, index);
    QFETCH(bool, trailer);
    // Three blocks: @media, @font-face and the unterminated comment as the trailer at index 2. The
    // "a" rule is a style, not a block.
    m_sheet->setCode(QStringLiteral("a {color: red}\n@media print {a {color: black}}\n"
                                    "@font-face {font-family: A}\n/* never ends"));
    const QString written = m_sheet->Code();
    const QStringList blocks = m_sheet->Blocks();
    QCOMPARE(blocks.size(), 3);

    // The returned record carries the position, the exact text and the trailer flag, which is all
    // PutBackBlock needs.
    const StyleSheetObject::TakenBlock taken = m_sheet->TakeBlock(index);
    QCOMPARE(taken.index, index);
    QCOMPARE(taken.text, blocks.at(index));
    QCOMPARE(taken.trailer, trailer);
    QCOMPARE(m_sheet->Blocks().size(), 2);
    // Trailer() becomes empty only when the trailer itself was taken.
    QCOMPARE(m_sheet->Trailer().isEmpty(), trailer);

    // Putting the block back restores the list and the trailer at index 2, and the written text is
    // identical.
    QVERIFY(m_sheet->PutBackBlock(taken));
    QCOMPARE(m_sheet->Blocks(), blocks);
    QVERIFY(m_sheet->IsTrailer(2));
    QCOMPARE(m_sheet->Code(), written);

    // Nothing goes after the text left open at the end, nor where there is no place.
    QCOMPARE(m_sheet->TakeBlock(7).index, -1);
    // With three blocks, index 3 would come after the trailer at index 2, so it is refused, as is
    // -1, and the list stays the same.
    QVERIFY(!m_sheet->PutBackBlock({3, QStringLiteral("@layer x;"), false}));
    QVERIFY(!m_sheet->PutBackBlock({-1, QStringLiteral("@layer x;"), false}));
    QCOMPARE(m_sheet->Blocks(), blocks);
}

void TestStyleSheet::keptTextComesBackAfterTakeRenameAndBack_data()
{
    // In change, the second word is a key, the third is an optional key suffix such as "(2)", and
    // for rename the fourth is the new selector.
    QTest::addColumn<QString>("change"); // "take KEY", "rename KEY NEW" or "block INDEX"
    QTest::addColumn<QString>("gone");   // text the stylesheet loses while the change stands
    QTest::newRow("the first of a repeated selector") << "take .note" << ".note { color: red }";
    QTest::newRow("the second of a repeated selector")
        << "take .note (2)" << ".note { margin-top: 0 }";
    QTest::newRow("a rule with a comment inside") << "take .alert" << "/* brand */";
    QTest::newRow("the second of a repeated selector, renamed")
        << "rename .note (2) .aside" << ".note { margin-top: 0 }";
    QTest::newRow("a block") << "block 0" << "@media print";
}

void TestStyleSheet::keptTextComesBackAfterTakeRenameAndBack()
{
    QFETCH(QString, change);
    QFETCH(QString, gone);
    m_state->KeepOriginalFormatting = true;
    m_state->DocumentLineBreaks = LineBreaks::Lf;
    const QString text = QStringLiteral("/* Site */\n.note { color: red }\n\n.alert {\n  color: blue; "
                                        "/* brand */\n}\n.note { margin-top: 0 }\n"
                                        "@media print { .note { color: black } }\n.tail{x:y}\n");
    m_sheet->setCode(text);
    QCOMPARE(m_sheet->Code(), text);
    // Keys differ from selectors: the second ".note" rule is filed as ".note (2)", so keys
    // identify each rule that was read.
    const auto keys = [this] {
        QStringList list;
        for (const StyleObject *style : m_sheet->NewEnum())
            list.append(style->Key());
        return list;
    };
    const QStringList keysRead = keys();
    QCOMPARE(keysRead, (QStringList{".note", ".alert", ".note (2)", ".tail"}));
    const QStringList words = change.split(u' ');
    StyleSheetObject::TakenStyle taken;
    StyleSheetObject::TakenBlock block;
    StyleSheetObject::StyleName name;
    // For "take .note (2)", the suffix word is joined back on with a space to make the full key;
    // "take .note" has only two words.
    QString key = words.value(1);
    if (words[0] == QLatin1String("take")) {
        if (words.size() > 2)
            key += u' ' + words[2];
        taken = m_sheet->Take(key);
        QVERIFY(!taken.IsNull());
    } else if (words[0] == QLatin1String("rename")) {
        key += u' ' + words[2];
        // NameOf records the style's name before the rename. Its selector is ".note" even though
        // its key is ".note (2)", and the record is used later to rename it back.
        name = StyleSheetObject::NameOf(*m_sheet->Style(key));
        QCOMPARE(name.selector, QStringLiteral(".note"));
        // The style becomes reachable under the new selector only; the old key no longer finds it.
        QVERIFY(m_sheet->Rename(key, {words[3], -1}));
        QVERIFY(m_sheet->Style(words[3]));
        QVERIFY(!m_sheet->Style(key));
        // A name another style is filed under is not taken.
        QVERIFY(!m_sheet->Rename(words[3], {QStringLiteral(".alert"), -1}));
    } else {
        // Block 0 is the @media rule. ".note", ".alert" and ".tail" are styles, not blocks.
        block = m_sheet->TakeBlock(words[1].toInt());
        QCOMPARE(block.index, 0);
    }
    const QString changed = m_sheet->Code();
    // The text the change should remove must be absent from the written text, and the output is
    // printed if it is still there.
    QVERIFY2(!changed.contains(gone), qPrintable(changed));

    // Chooses how to undo the change. A non-null style record means take, a non-negative block
    // index means block, and otherwise it was a rename, which relies on taken staying null and
    // block.index staying negative.
    if (!taken.IsNull())
        QVERIFY(m_sheet->PutBack(taken));
    else if (block.index >= 0)
        QVERIFY(m_sheet->PutBackBlock(block));
    else
        QVERIFY(m_sheet->Rename(words[3], name));
    // Undoing must bring back the exact text, including comments and blank lines, and the keys in
    // their original order.
    QCOMPARE(m_sheet->Code(), text);
    QCOMPARE(keys(), keysRead);
}

void TestStyleSheet::readRules_data()
{
    QTest::addColumn<QString>("text");
    // QuickCode writes the selector, two spaces and "{", then one "name:<tab>value;" line per
    // declaration with CRLF breaks, and then "}".
    QTest::addColumn<QStringList>("rules"); // QuickCode of each style, in list order
    // Both "h1" rules merge into one style; "H1" stays separate because selector case counts.
    QTest::newRow("a later rule for the same selector adds to it")
        << QStringLiteral("h1 {color:red} h1 {font-size:12px} H1 {x:1}")
        << QStringList{QStringLiteral("h1  {\r\ncolor:\tred;\r\nfont-size:\t12px;\r\n}"),
                       QStringLiteral("H1  {\r\nx:\t1;\r\n}")};
    // The second rule's color values replace red, and both blue and green are kept in order. The
    // four-value margin is expanded and its top replaced by 2px, the empty "font:" is dropped, and
    // declarations are sorted by name.
    QTest::newRow("a later rule's values replace, shorthands expanded")
        << QStringLiteral("p {color:red; margin:1px 1px 1px 1px} p {color:blue; margin-top:2px; color:green; font:}")
        << QStringList{QStringLiteral("p  {\r\ncolor:\tblue;\r\ncolor:\tgreen;\r\nmargin-bottom:\t1px;\r\n"
                                      "margin-left:\t1px;\r\nmargin-right:\t1px;\r\nmargin-top:\t2px;\r\n}")};
    // The stray ";" after the first rule is not a rule of its own, so it becomes part of the next
    // selector, "; b".
    QTest::newRow("stray text joins the next selector")
        << QStringLiteral("a {color:red}; b {color:blue}")
        << QStringList{QStringLiteral("a  {\r\ncolor:\tred;\r\n}"),
                       QStringLiteral("; b  {\r\ncolor:\tblue;\r\n}")};
    // The line break and tab inside the selector each collapse to one space, giving "h1, h2".
    QTest::newRow("line breaks and tabs")
        << QStringLiteral("h1,\r\nh2\t{\r\n\tcolor: red;\r\n}\n\n\rp{margin:0}")
        << QStringList{QStringLiteral("h1, h2  {\r\ncolor:\tred;\r\n}"),
                       QStringLiteral("p  {\r\nmargin:\t0;\r\n}")};
    QTest::newRow("comment inside a rule")
        << QStringLiteral("h1 {color:red; /* main colour */ font-size:12px}")
        << QStringList{QStringLiteral("h1  {\r\ncolor:\tred;\r\nfont-size:\t12px;\r\n}")};
    QTest::newRow("a removed comment keeps words apart")
        << QStringLiteral("a/**/b {x:1/**/2}") << QStringList{QStringLiteral("a b  {\r\nx:\t1 2;\r\n}")};
    // The unterminated comment hides everything after it, so the "b" rule is never read.
    QTest::newRow("unterminated comment runs to the end")
        << QStringLiteral("a {x:1} /* b {y:2}")
        << QStringList{QStringLiteral("a  {\r\nx:\t1;\r\n}")};
    QTest::newRow("comment opener inside a comment") << QStringLiteral("/*/ a {x:1} */ b {y:2}")
                                                     << QStringList{QStringLiteral("b  {\r\ny:\t2;\r\n}")};
    // A rule whose brace never closes is not read as a style.
    QTest::newRow("rule without closing brace ignored")
        << QStringLiteral("a {x:1} b {y:2") << QStringList{QStringLiteral("a  {\r\nx:\t1;\r\n}")};
    QTest::newRow("no rules") << QStringLiteral("just text ; } {") << QStringList{};
    // The @media rule and the rule nested in it are kept as a block, so only "b" is a style.
    QTest::newRow("blocks are not styles")
        << QStringLiteral("@media print { a {color:red} } b {x:1}")
        << QStringList{QStringLiteral("b  {\r\nx:\t1;\r\n}")};
    // An empty selector still makes a style, so QuickCode starts with just the two spaces.
    QTest::newRow("empty selector accepted")
        << QStringLiteral("{x:1}") << QStringList{QStringLiteral("  {\r\nx:\t1;\r\n}")};
}

void TestStyleSheet::readRules()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rules);
    m_sheet->setCode(text);
    QStringList read;
    for (StyleObject *style : m_sheet->NewEnum())
        read.append(style->QuickCode());
    QCOMPARE(read, rules);
}

void TestStyleSheet::notices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("notices");
    // Each row pairs the text read with the list of prompt texts expected, in order.
    QTest::newRow("none") << QStringLiteral("a {x:1} b {y:2}") << QStringList{};
    // Three comments between rules still give a single notice.
    QTest::newRow("several comments, one notice")
        << QStringLiteral("/* a */ a {x:1} /* b */ b {y:2} /**/") << QStringList{kCommentsNotice};
    // An unterminated comment is kept as the trailer, not removed, so there is no notice.
    QTest::newRow("unterminated comment only") << QStringLiteral("a {x:1} /* b") << QStringList{};
    // Nested rules are kept whole now, and so are the comments inside them and a leading one.
    QTest::newRow("nested rules") << QStringLiteral("@media print { a {x:1} } @supports (x) { b {y:2} }")
                                  << QStringList{};
    // A leading comment and comments inside a block are kept, so there is no notice.
    QTest::newRow("comments in and before blocks, and a header")
        << QStringLiteral("/* licence */ a {x:1} @media print { /* c */ a {x:1} }")
        << QStringList{};
    // A comment between rules is the only one here that is removed, and so it triggers the notice.
    QTest::newRow("comment between rules")
        << QStringLiteral("a {x:1} /* c */ @media print { a {x:1} }")
        << QStringList{kCommentsNotice};
}

void TestStyleSheet::notices()
{
    QFETCH(QString, text);
    QFETCH(QStringList, notices);
    m_sheet->setCode(text);
    QCOMPARE(m_prompts->Texts(), notices);
    // Every recorded prompt must be informational, with only an OK button and the application's
    // title.
    for (const ScriptedPrompts::Shown &shown : m_prompts->shown) {
        QCOMPARE(shown.icon, Prompts::Icon::Information);
        QCOMPARE(shown.buttons, Prompts::Buttons::Ok);
        QCOMPARE(shown.title, QStringLiteral("TovelStyle"));
    }
}

void TestStyleSheet::writesInSortedCascadeOrder()
{
    m_sheet->setCode(QStringLiteral("a:hover {color:red} a:link {color:blue} a:active "
                                    "{color:green} a:visited {color:gray} body {} H1 {} .note {} "
                                    "#top {} a.menu {} abbr {} a b {} a:first-child {}"));
    QStringList order;
    // Code separates rules by an empty CRLF line, and the text before "  {" in each rule is its
    // selector.
    for (const QString &rule : m_sheet->Code().split(QStringLiteral("\r\n\r\n")))
        order.append(rule.section(QStringLiteral("  {"), 0, 0));
    // Selectors are written in character order ("#" < "." < "H" < "a"), except that a:link,
    // a:visited, a:hover and a:active keep that order instead of the alphabetical one.
    QCOMPARE(order, (QStringList{"#top", ".note", "H1", "a b", "a.menu", "a:first-child",
                                 "a:link", "a:visited", "a:hover", "a:active", "abbr", "body"}));
    // Empty rules such as "body {}" are still written, and the text ends with "}" and one CRLF.
    QVERIFY(m_sheet->Code().endsWith(QStringLiteral("}\r\n")));
    QVERIFY(!m_sheet->Code().contains(QStringLiteral("_qz_")));
}

void TestStyleSheet::writesEmptyStylesheet()
{
    // An empty sheet writes only one CRLF.
    QCOMPARE(m_sheet->Code(), QStringLiteral("\r\n"));
    m_state->DocumentIsHtml = true;
    m_state->HostPrefix = QStringLiteral("P");
    m_state->HostSuffix = QStringLiteral("S");
    // As a page with no rules, the written text is the prefix, four CRLFs and the suffix.
    QCOMPARE(m_sheet->Code(), QStringLiteral("P\r\n\r\n\r\n\r\nS"));
}

void TestStyleSheet::hostPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("selectors");
    // The prefix runs through the style start tag and the suffix starts at its end tag; tag names
    // match in any letter case.
    QTest::newRow("plain style block")
        << QStringLiteral("<html><head><STYLE type=\"text/css\">h1{color:red}</Style></head>")
        << QStringLiteral("<html><head><STYLE type=\"text/css\">")
        << QStringLiteral("</Style></head>") << QStringList{"h1"};
    // A "<!--" opener after the start tag goes into the prefix, and the "-->" closer starts the
    // suffix.
    QTest::newRow("comment markers")
        << QStringLiteral("<head><style>\r\n<!--\r\na {x:1}\r\nb {y:2}\r\n-->\r\n</style></head>")
        << QStringLiteral("<head><style>\r\n<!--") << QStringLiteral("-->\r\n</style></head>")
        << QStringList{"a", "b"};
    // An opener without a closer still belongs to the prefix.
    QTest::newRow("opener without closer")
        << QStringLiteral("<style><!-- a {x:1}</style>") << QStringLiteral("<style><!--")
        << QStringLiteral("</style>") << QStringList{"a"};
    // A stray end tag before the element stays in the prefix and does not end anything.
    QTest::newRow("closing tag before the element")
        << QStringLiteral("</style><style>a {x:1}</style>") << QStringLiteral("</style><style>")
        << QStringLiteral("</style>") << QStringList{"a"};
    // Where a browser finds the style element: not in a script, a comment or a textarea, not
    // in a longer tag name; its end tag may have blanks before the ">".
    QTest::newRow("style text in a script")
        << QStringLiteral("<head><script>var s = '<style>b{y:2}</style>';</script><style>a {x:1}</style >")
        << QStringLiteral("<head><script>var s = '<style>b{y:2}</style>';</script><style>")
        << QStringLiteral("</style >") << QStringList{"a"};
    QTest::newRow("longer tag name and a commented-out block")
        << QStringLiteral("<stylesheet-list></stylesheet-list><!-- <style>old{}</style> --><textarea><style></textarea><style media=\"all\">a {x:1}</STYLE\t>")
        << QStringLiteral("<stylesheet-list></stylesheet-list><!-- <style>old{}</style> --><textarea><style></textarea><style media=\"all\">")
        << QStringLiteral("</STYLE\t>") << QStringList{"a"};
    // A "<!--" after the end tag belongs to the suffix and is not taken as an opener.
    QTest::newRow("opener after the block")
        << QStringLiteral("<style>a {x:1}</style><!-- x -->") << QStringLiteral("<style>")
        << QStringLiteral("</style><!-- x -->") << QStringList{"a"};
}

void TestStyleSheet::hostPage()
{
    QFETCH(QString, page);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QStringList, selectors);
    m_state->DocumentIsHtml = true;
    m_sheet->setCode(page);
    QCOMPARE(m_state->HostPrefix, prefix);
    QCOMPARE(m_state->HostSuffix, suffix);
    QCOMPARE(Selectors(*m_sheet), selectors);

    // Written back, the rules stand between the host texts with an empty line on each side,
    // and reading that text again gives the same page.
    const QString written = m_sheet->Code();
    // The host texts wrap the rules with one empty line on each side.
    QVERIFY(written.startsWith(prefix + QStringLiteral("\r\n\r\n")));
    QVERIFY(written.endsWith(QStringLiteral("}\r\n\r\n") + suffix));
    AppState again;
    ScriptedPrompts prompts;
    again.DocumentIsHtml = true;
    again.CurrentStyleSheet = std::make_unique<StyleSheetObject>(again, prompts);
    // Reading the written page again must split off the same prefix and suffix and write the same
    // text.
    again.CurrentStyleSheet->setCode(written);
    QCOMPARE(again.HostPrefix, prefix);
    QCOMPARE(again.HostSuffix, suffix);
    QCOMPARE(again.CurrentStyleSheet->Code(), written);
}

void TestStyleSheet::onlyPagesAreTakenApart_data()
{
    // When pasted is true, the text goes through setPastedCode instead of setCode, and the
    // document is not marked as HTML.
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("selectors");
    // A stylesheet that mentions "</head>" in a comment and "</style>" in a string must still be
    // read as plain rules.
    const QString notes = QStringLiteral("/* link it before </head> */ a {x:1} b {y:\"</style>\"}");
    const QString page = QStringLiteral("  <html><head><style>h1{color:red}</style></head>");
    QTest::newRow("stylesheet that mentions page tags") << false << notes << QStringList{"a", "b"};
    QTest::newRow("pasted stylesheet that mentions page tags")
        << true << notes << QStringList{"a", "b"};
    QTest::newRow("pasted page") << true << page << QStringList{"h1"};
    // A pasted text with no style element is read as a stylesheet, so "<p>a" becomes the selector
    // and no prompt is shown.
    QTest::newRow("pasted page that is not written properly")
        << true << QStringLiteral("<p>a {x:1}</p>") << QStringList{"<p>a"};
}

void TestStyleSheet::onlyPagesAreTakenApart()
{
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QStringList, selectors);
    if (pasted)
        m_sheet->setPastedCode(text);
    else
        m_sheet->setCode(text);
    QCOMPARE(Selectors(*m_sheet), selectors);
    // Nothing of the text around a pasted page is ever written back.
    QVERIFY(!m_sheet->Code().contains(QStringLiteral("<html>")));
    QVERIFY(!m_prompts->Texts().contains(kNotWrittenProperly));
}

void TestStyleSheet::keptAsWritten_data()
{
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("lineFeeds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // Both flags are false; the two names only make the rows read as not a page and CRLF line
    // breaks.
    const bool plain = false;
    const bool crLf = false;
    // A leading licence comment is kept verbatim and followed by an empty line before the rules.
    QTest::newRow("licence header")
        << plain << crLf << QStringLiteral("/*! licence\n * keep me */\nh1 {color:red}\n")
        << QStringLiteral("/*! licence\n * keep me */\r\n\r\nh1  {\r\ncolor:\tred;\r\n}\r\n");
    // A @charset, comment and @import prelude is kept as written, including the semicolon inside
    // the quoted URL.
    QTest::newRow("character set, licence and imports open the sheet")
        << plain << crLf
        << QStringLiteral("@charset \"UTF-8\";\r\n/* lic */\r\n@import url(\"a;b.css\");\r\nh1 {x:1}")
        << QStringLiteral("@charset \"UTF-8\";\r\n/* lic */\r\n@import url(\"a;b.css\");\r\n\r\n"
                          "h1  {\r\nx:\t1;\r\n}\r\n");
    // A statement after the first rule keeps its place among the blocks: the layer order
    // "@layer base, theme" must still follow the theme's block.
    QTest::newRow("later statements keep their place among the blocks")
        << plain << crLf << QStringLiteral("a {x:1} @layer theme { b {y:2} } @layer base, theme;")
        << QStringLiteral("a  {\r\nx:\t1;\r\n}\r\n\r\n@layer theme { b {y:2} }\r\n\r\n"
                          "@layer base, theme;\r\n");
    // Finding the block's end skips the brace inside the string and the one inside the comment.
    // Rules come first, sorted ("a" before "b"), and blocks follow.
    QTest::newRow("block with a brace in a string and a comment")
        << plain << crLf
        << QStringLiteral("b {x:1}\r\n@media print {\r\n  a { content: \"}\"; /* } */ }\r\n}\r\na {y:2}")
        << QStringLiteral("a  {\r\ny:\t2;\r\n}\r\n\r\nb  {\r\nx:\t1;\r\n}\r\n\r\n"
                          "@media print {\r\n  a { content: \"}\"; /* } */ }\r\n}\r\n");
    // Each @font-face stays a separate block in its original order; they are not merged as styles
    // would be.
    QTest::newRow("repeated at-rules, each on its own, in their order")
        << plain << crLf
        << QStringLiteral("@font-face {font-family: B} p {q:1} @font-face {font-family: A}")
        << QStringLiteral("p  {\r\nq:\t1;\r\n}\r\n\r\n@font-face {font-family: B}\r\n\r\n"
                          "@font-face {font-family: A}\r\n");
    // A rule that nests another rule is kept as a block, like the keyframes; with no plain styles,
    // only blocks are written.
    QTest::newRow("vendor keyframes and nesting")
        << plain << crLf
        << QStringLiteral("@-webkit-keyframes x { from {a:1} to {a:2} } a { color: red; &:hover { color: blue } }")
        << QStringLiteral("@-webkit-keyframes x { from {a:1} to {a:2} }\r\n\r\n"
                          "a { color: red; &:hover { color: blue } }\r\n");
    // The unterminated comment becomes the trailer, so the "b" rule inside it is kept as text and
    // not read.
    QTest::newRow("unterminated comment at the end")
        << plain << crLf << QStringLiteral("a {x:1}\r\n/* TODO\r\nb {y:2}\r\n")
        << QStringLiteral("a  {\r\nx:\t1;\r\n}\r\n\r\n/* TODO\r\nb {y:2}\r\n");
    // Words without a rule at the end are kept as the trailer, with the escaped blank intact.
    QTest::newRow("words without a rule at the end, an escaped blank last")
        << plain << crLf << QStringLiteral("a {x:1} b \\ \r\n")
        << QStringLiteral("a  {\r\nx:\t1;\r\n}\r\n\r\nb \\ \r\n");
    QTest::newRow("words without a rule at the end, a backslash last")
        << plain << crLf << QStringLiteral("a {x:1} b \\\r\n")
        << QStringLiteral("a  {\r\nx:\t1;\r\n}\r\n\r\nb \\\r\n");
    // A rule left open at the end is kept as the trailer and written with one line break after it.
    QTest::newRow("rule left open at the end")
        << plain << crLf << QStringLiteral("a {x:1} h2 {c: d")
        << QStringLiteral("a  {\r\nx:\t1;\r\n}\r\n\r\nh2 {c: d\r\n");
    QTest::newRow("block left open at the end")
        << plain << crLf << QStringLiteral("a {x:1} @media print { b {y:2}\r\n")
        << QStringLiteral("a  {\r\nx:\t1;\r\n}\r\n\r\n@media print { b {y:2}\r\n");
    // As a page, the rules and the block stand between "<style>" and "</style>", with empty lines
    // around them.
    QTest::newRow("page with a block")
        << true << crLf << QStringLiteral("<style>h1{x:1} @media print {a{y:2}}</style>")
        << QStringLiteral("<style>\r\n\r\nh1  {\r\nx:\t1;\r\n}\r\n\r\n@media print {a{y:2}}\r\n\r\n</style>");
    // With LF chosen, the rules and the separators use LF, while the block keeps the CRLF breaks
    // it was read with.
    QTest::newRow("line feeds for the rules, blocks as read")
        << plain << true << QStringLiteral("@media p {\r\na{b:c}\r\n}\nh1{x:1}")
        << QStringLiteral("h1  {\nx:\t1;\n}\n\n@media p {\r\na{b:c}\r\n}\n");
}

void TestStyleSheet::keptAsWritten()
{
    QFETCH(bool, page);
    QFETCH(bool, lineFeeds);
    QFETCH(QString, text);
    QFETCH(QString, written);
    m_state->DocumentIsHtml = page;
    m_state->DocumentLineBreaks = lineFeeds ? LineBreaks::Lf : LineBreaks::CrLf;
    m_sheet->setCode(text);
    QCOMPARE(m_sheet->Code(), written);
    // None of these texts should cause a prompt, because nothing in them is dropped.
    QVERIFY(m_prompts->shown.isEmpty());

    // Read again, the written text comes back the same.
    AppState again;
    ScriptedPrompts prompts;
    again.DocumentIsHtml = page;
    again.DocumentLineBreaks = m_state->DocumentLineBreaks;
    again.CurrentStyleSheet = std::make_unique<StyleSheetObject>(again, prompts);
    again.CurrentStyleSheet->setCode(written);
    QCOMPARE(again.CurrentStyleSheet->Code(), written);
}

void TestStyleSheet::blockEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // opening is the BlockOpening expected for the stored text, and it is checked only when the
    // edit is accepted.
    QTest::addColumn<QString>("opening");
    // One complete block is accepted, and the blanks around it are trimmed before it is stored.
    QTest::newRow("a block, blanks around") << "\n  @media print {\n a {x:1}\n}\n " << true << "@media print";
    QTest::newRow("a brace in a string") << "@font-face {src: url(\"}\")}" << true << "@font-face";
    QTest::newRow("a nesting rule") << "a:not(.b) { &:hover {x:1} }" << true << "a:not(.b)";
    // Text left open, two blocks, a statement followed by more, or only blanks are all rejected.
    QTest::newRow("left open") << "@media print { a {x:1}" << false << "";
    QTest::newRow("two blocks") << "@media a {x{}} @media b {y{}}" << false << "";
    // For a statement, the opening is the text without its ending semicolon.
    QTest::newRow("a statement") << "@import url(a.css);" << true << "@import url(a.css)";
    QTest::newRow("a statement and more") << "@import url(a.css); a {}" << false << "";
    QTest::newRow("nothing") << "   " << false << "";
}

void TestStyleSheet::blockEdits()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, opening);
    // The sheet has two blocks, @media and then @page, because "b" is a style.
    m_sheet->setCode(QStringLiteral("@media (min-width:\n 768px) {a{x:1}} b {y:2} @page {margin: 0}"));
    QCOMPARE(m_sheet->Blocks().size(), 2);
    // The line break and blank inside the @media condition collapse to one space in the opening.
    QCOMPARE(StyleSheetObject::BlockOpening(m_sheet->Blocks()[0]),
             QStringLiteral("@media (min-width: 768px)"));
    const QStringList before = m_sheet->Blocks();

    QCOMPARE(m_sheet->setBlock(0, text), accepted);
    // On rejection, the block keeps its old text; the other block is unaffected either way.
    QCOMPARE(m_sheet->Blocks()[0], accepted ? text.trimmed() : before[0]);
    if (accepted)
        QCOMPARE(StyleSheetObject::BlockOpening(m_sheet->Blocks()[0]), opening);
    QCOMPARE(m_sheet->Blocks()[1], before[1]);

    m_sheet->RemoveBlock(0);
    QCOMPARE(m_sheet->Blocks(), QStringList{before[1]});
    // After RemoveBlock(0), only @page is left, so index 1 is past the list and setBlock fails.
    QVERIFY(!m_sheet->setBlock(1, QStringLiteral("@page {}")));
}

void TestStyleSheet::pageWithoutStyleBlockGetsOne()
{
    m_state->DocumentIsHtml = true;
    // There is no style element here. The "b {x:1}" text in the body is page text, not a rule, and
    // no prompt is expected.
    m_sheet->setCode(QStringLiteral("<html><head><title>t</title></HEAD><body>b {x:1}</body>"));
    QCOMPARE(m_sheet->Count(), 0);
    m_sheet->Add(QStringLiteral("h1"))->setStyle(QStringLiteral("color"), u"red");
    // The first style added makes Code insert a text/css style element just before the head end
    // tag, which is found regardless of case, with the rules between empty lines.
    QCOMPARE(m_sheet->Code(),
             QStringLiteral("<html><head><title>t</title><style type=\"text/css\">\r\n\r\n"
                            "h1  {\r\ncolor:\tred;\r\n}\r\n\r\n</style></HEAD><body>b {x:1}</body>"));
    QVERIFY(m_prompts->shown.isEmpty());
}

void TestStyleSheet::pageNotWrittenProperly_data()
{
    QTest::addColumn<QString>("page");
    // Each page here lacks a complete style element in its own way.
    QTest::newRow("neither closing tag") << QStringLiteral("<html><body>a {x:1}</body></html>");
    QTest::newRow("closing style without opening") << QStringLiteral("a {x:1}</style>");
    QTest::newRow("style element never closed") << QStringLiteral("<style>a {x:1}</head>");
    QTest::newRow("opening tag never ends") << QStringLiteral("a {x:1}</style><style");
}

void TestStyleSheet::pageNotWrittenProperly()
{
    QFETCH(QString, page);
    m_state->DocumentIsHtml = true;
    m_state->DocumentPath = QStringLiteral("/tmp/page.html");
    m_state->HostPrefix = QStringLiteral("old prefix");
    // A failed read leaves no styles, clears DocumentPath, leaves HostPrefix as it was and shows
    // exactly one critical prompt.
    m_sheet->setCode(page);
    QCOMPARE(m_sheet->Count(), 0);
    QVERIFY(m_state->DocumentPath.isEmpty());
    QCOMPARE(m_state->HostPrefix, QStringLiteral("old prefix"));
    QCOMPARE(m_prompts->shown.size(), 1);
    QCOMPARE(m_prompts->shown[0].text, kNotWrittenProperly);
    QCOMPARE(m_prompts->shown[0].icon, Prompts::Icon::Critical);
    QCOMPARE(m_prompts->shown[0].title, QStringLiteral("TovelStyle"));

    // The same text as a stylesheet file is read as plain stylesheet text.
    AppState sheetState;
    ScriptedPrompts prompts;
    // A default AppState is not marked as HTML, so the same text is read as a stylesheet without
    // any prompt.
    StyleSheetObject sheet(sheetState, prompts);
    sheet.setCode(page);
    QVERIFY(prompts.shown.isEmpty());
    QVERIFY(sheet.Count() >= 1);
}

void TestStyleSheet::savingKeepsMeaning_data()
{
    // Each row is a small stylesheet that once came back meaning something else after an
    // open and a save without an edit, and what is written now.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("notice"); // comments were removed, and the user is told
    // Builds one row from UTF-8 literals: the text read, the text expected from Code, and whether
    // the comments notice is expected.
    const auto row = [](const char *name, const char *text, const char *written, bool notice) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(written) << notice;
    };
    // A semicolon inside url( ) does not end the declaration.
    row("a data url keeps its semicolon",
        ".g { background-image: url(data:image/png;base64,iVBO=) }",
        ".g  {\r\nbackground-image:\turl(data:image/png;base64,iVBO=);\r\n}\r\n", false);
    // A background shorthand that holds only an image is written as background-image.
    row("a quoted url keeps its semicolon", ".g { background: url(\"a;b.png\") }",
        ".g  {\r\nbackground-image:\turl(\"a;b.png\");\r\n}\r\n", false);
    // Repeated properties are kept as fallbacks in the order given, while different properties are
    // sorted by name.
    row("fallbacks in their order",
        ".s { position: -webkit-sticky; position: sticky; animation-duration: 1s; "
        "animation-duration: var(--d) }",
        ".s  {\r\nanimation-duration:\t1s;\r\nanimation-duration:\tvar(--d);\r\n"
        "position:\t-webkit-sticky;\r\nposition:\tsticky;\r\n}\r\n", false);
    row("a bracket keeps its words together", ".m { margin: 0 [a b] 1px }",
        ".m  {\r\nmargin:\t0 [a b] 1px;\r\n}\r\n", false);
    row("an escaped blank stays in its word", ".e { border: 1px\\ solid red }",
        ".e  {\r\nborder-color:\tred;\r\nborder-width:\t1px\\ solid;\r\n}\r\n", false);
    // A shorthand with no colour part, here none or an unknown word, is written whole instead of
    // split.
    row("a shorthand without a colour stays whole", ".n { background: none; border: 0 none foo }",
        ".n  {\r\nbackground:\tnone;\r\nborder:\t0 none foo;\r\n}\r\n", false);
    row("a repeated shorthand stays whole",
        ".m { margin: 0; margin: 1px 2px 3px 4px }",
        ".m  {\r\nmargin:\t0;\r\nmargin:\t1px 2px 3px 4px;\r\n}\r\n", false);
    row("a comment opener in a string", ".code::before { content: \"/*\"; } .x { color: red } /* footer */",
        ".code::before  {\r\ncontent:\t\"/*\";\r\n}\r\n\r\n.x  {\r\ncolor:\tred;\r\n}\r\n", true);
    row("a brace in a string", ".q::after { content: \"}\"; color: red } b { color: blue }",
        ".q::after  {\r\ncolor:\tred;\r\ncontent:\t\"}\";\r\n}\r\n\r\nb  {\r\ncolor:\tblue;\r\n}\r\n",
        false);
    row("a semicolon in a string", "p { content: \"a;b\" }", "p  {\r\ncontent:\t\"a;b\";\r\n}\r\n",
        false);
    row("a removed comment keeps tokens apart", "p { margin: 1/**/2; font-family: a/**/b }",
        "p  {\r\nfont-family:\ta b;\r\nmargin:\t1 2;\r\n}\r\n", true);
    // A backslash before a line break continues the string across the line, and the string is
    // written back unchanged.
    row("a string continued on the next line", "p { content: \"fo\\\r\no\" }",
        "p  {\r\ncontent:\t\"fo\\\r\no\";\r\n}\r\n", false);
    // A string that a line break ends before its quotation mark keeps that line break, and
    // one the end of a declaration leaves open is closed: either way it cannot run on over
    // the text that follows once written.
    row("a string ended by a line break", "a[title=\"x\n] { content: \"abc\n; color: red }",
        "a[title=\"x\n]  {\r\ncolor:\tred;\r\ncontent:\t\"abc\";\r\n}\r\n", false);
    row("a string ended by a line break before a comment",
        "a { content: \"abc\n/* x */ }", "a  {\r\ncontent:\t\"abc\";\r\n}\r\n", true);
    // Unescaped tabs become single spaces, while the escaped tab in the custom property is kept,
    // so "a\<tab><tab>b" is written as "a\<tab> b".
    row("a tab between words parts them", "p {\tmargin:\t1px\t2px;\t--x: a\\\t\tb }",
        "p  {\r\n--x:\ta\\\t b;\r\nmargin:\t1px 2px;\r\n}\r\n", false);
    // An escaped brace, and a brace inside an attribute string, are part of the selector and do
    // not open the rule.
    row("an escaped brace in a selector", ".a\\{b { x: 1 } c { y: 2 }",
        ".a\\{b  {\r\nx:\t1;\r\n}\r\n\r\nc  {\r\ny:\t2;\r\n}\r\n", false);
    row("a brace in an attribute selector", "[title=\"{\"] { x: 1 } c { y: 2 }",
        "[title=\"{\"]  {\r\nx:\t1;\r\n}\r\n\r\nc  {\r\ny:\t2;\r\n}\r\n", false);
    row("a brace in a comment in a rule", "td { a: b /* { */ }", "td  {\r\na:\tb;\r\n}\r\n",
        true);
    row("a brace in an url inside a block", "@media print { a { background: url(x}y.png) } } b { y: 2 }",
        "b  {\r\ny:\t2;\r\n}\r\n\r\n@media print { a { background: url(x}y.png) } }\r\n", false);
    // An empty custom property replaces the earlier value and is written as "--f:<tab>;".
    row("an empty custom property replaces", ":root { --f: x; --g: y } :root { --f: ; }",
        ":root  {\r\n--f:\t;\r\n--g:\ty;\r\n}\r\n", false);
    row("custom properties keep their case", "a { --Brand: red; color: var(--Brand) }",
        "a  {\r\n--Brand:\tred;\r\ncolor:\tvar(--Brand);\r\n}\r\n", false);
    // A later value without !important does not replace an important one.
    row("an important value stands", ".x { color: red !important } .x { color: green }",
        ".x  {\r\ncolor:\tred !important;\r\n}\r\n", false);
    // A later important value does replace it, and "! IMPORTANT" is kept as written.
    row("an important value is replaced by an important one",
        ".x { color: red !important } .x { color: green ! IMPORTANT }",
        ".x  {\r\ncolor:\tgreen ! IMPORTANT;\r\n}\r\n", false);
    // The later background shorthand drops the earlier background-image, and "margin: 0" replaces
    // margin-top and is written whole.
    row("a later shorthand resets its longhands",
        ".x { background-image: url(a.png); margin-top: 1px } .x { background: red; margin: 0 }",
        ".x  {\r\nbackground-color:\tred;\r\nmargin:\t0;\r\n}\r\n", false);
    // Sorted by name, a longhand and the shorthand kept whole that covers it would swap
    // places and so which of them wins.
    row("a longhand after its shorthand stays after it",
        ".c { border-width: 5px 5px 0; border-bottom-width: 0; color: red }",
        ".c  {\r\nborder-width:\t5px 5px 0;\r\nborder-bottom-width:\t0;\r\ncolor:\tred;\r\n}\r\n",
        false);
    row("a longhand before its shorthand stays before it",
        ".d { border-top-color: red; border-color: blue green; background: url(a.png) center / "
        "cover; background-size: 1px }",
        ".d  {\r\nbackground:\turl(a.png) center / cover;\r\nbackground-size:\t1px;\r\n"
        "border-top-color:\tred;\r\nborder-color:\tblue green;\r\n}\r\n", false);
    // Any two declarations that set a longhand in common keep the order they were given in.
    row("a side's shorthand after a shorthand of all sides stays after it",
        ".e { border-width: 1px; border-top: 2px dashed red; border: 1px solid #ccc; "
        "border-bottom: none }",
        ".e  {\r\nborder-top:\t2px dashed red;\r\nborder-color:\t#ccc;\r\nborder-style:\tsolid;\r\n"
        "border-width:\t1px;\r\nborder-bottom:\tnone;\r\n}\r\n", false);
    row("a longhand named after its shorthand stays after it",
        ".g { flex: 1; flex-grow: 2; transition: all 1s; transition-delay: 2s }",
        ".g  {\r\nflex:\t1;\r\nflex-grow:\t2;\r\ntransition:\tall 1s;\r\n"
        "transition-delay:\t2s;\r\n}\r\n", false);
    row("a corner before border-radius stays before it",
        ".h { border-top-left-radius: 0; border-radius: 4px; top: 1px; inset: 0 }",
        ".h  {\r\nborder-top-left-radius:\t0;\r\nborder-radius:\t4px;\r\ntop:\t1px;\r\n"
        "inset:\t0;\r\n}\r\n", false);
    // The padding shorthand after padding-top replaces it and is expanded by side: top 1px, right
    // 2px, bottom 3px, left 4px. The font shorthand likewise replaces the earlier normal weight
    // with bold, 10pt and Arial.
    row("a shorthand overrides the longhand before it",
        ".i { padding-top: 0; padding: 1px 2px 3px 4px; font-weight: normal; font: bold 10pt Arial }",
        ".i  {\r\nfont-family:\tArial;\r\nfont-size:\t10pt;\r\nfont-weight:\tbold;\r\n"
        "padding-bottom:\t3px;\r\npadding-left:\t4px;\r\npadding-right:\t2px;\r\n"
        "padding-top:\t1px;\r\n}\r\n", false);
    // Each shorthand's part is written just before the longhand that follows it, so "#fff" falls
    // back behind the rgba value and "1px" behind the calc value.
    row("a shorthand's part is the fallback of the longhand after it",
        ".j { background: #fff; background-color: rgba(0,0,0,.5); margin: 1px 2px 3px 4px; "
        "margin-top: calc(1em + 1px) }",
        ".j  {\r\nbackground-color:\t#fff;\r\nbackground-color:\trgba(0,0,0,.5);\r\n"
        "margin-bottom:\t3px;\r\nmargin-left:\t4px;\r\nmargin-right:\t2px;\r\n"
        "margin-top:\t1px;\r\nmargin-top:\tcalc(1em + 1px);\r\n}\r\n", false);
    row("class names are case-sensitive", ".Foo { x: 1 } .foo { y: 2 }",
        ".Foo  {\r\nx:\t1;\r\n}\r\n\r\n.foo  {\r\ny:\t2;\r\n}\r\n", false);
    // The whole later chain, grid and then -ms-grid, replaces the earlier chain; the two are not
    // merged.
    row("a later fallback chain replaces the earlier chain",
        "a { display: -webkit-box; display: flex } a { display: grid; display: -ms-grid }",
        "a  {\r\ndisplay:\tgrid;\r\ndisplay:\t-ms-grid;\r\n}\r\n", false);
}

void TestStyleSheet::savingKeepsMeaning()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(bool, notice);
    m_sheet->setCode(text);
    QCOMPARE(m_sheet->Code(), written);
    // The notice is expected exactly when the row says comments were removed.
    QCOMPARE(m_prompts->Texts(), notice ? QStringList{kCommentsNotice} : QStringList{});

    // What was written reads back the same.
    AppState again;
    ScriptedPrompts prompts;
    again.CurrentStyleSheet = std::make_unique<StyleSheetObject>(again, prompts);
    // No notice is possible on the second read, because the written text has no comments left to
    // remove.
    again.CurrentStyleSheet->setCode(written);
    QCOMPARE(again.CurrentStyleSheet->Code(), written);
}

void TestStyleSheet::trailerIsABlock()
{
    // The text left open at the end is listed with the blocks and edited as any text.
    m_sheet->setCode(QStringLiteral("@media print { a {x:1} } b {y:2} /* TODO: c {z:3}"));
    // The blocks are the @media block and the trailer; "b" is a style.
    QCOMPARE(m_sheet->Blocks().size(), 2);
    QVERIFY(!m_sheet->IsTrailer(0));
    QVERIFY(m_sheet->IsTrailer(1));
    QCOMPARE(m_sheet->Trailer(), QStringLiteral("/* TODO: c {z:3}"));
    // A trailer with no brace of its own comes back whole as its opening.
    QCOMPARE(StyleSheetObject::BlockOpening(m_sheet->Trailer()), QStringLiteral("/* TODO: c {z:3}"));
    // A trailer may be set to text that is left open, such as "d {", and it is written last.
    QVERIFY(m_sheet->setBlock(1, QStringLiteral("/* TODO: c {z:3} */ d {")));
    QVERIFY(m_sheet->Code().endsWith(QStringLiteral("\r\n\r\n/* TODO: c {z:3} */ d {\r\n")));
    // Only blanks are rejected, even for the trailer.
    QVERIFY(!m_sheet->setBlock(1, QStringLiteral("  ")));
    m_sheet->RemoveBlock(1);
    QCOMPARE(m_sheet->Trailer(), QString());
    QVERIFY(!m_sheet->IsTrailer(0));
    // With the trailer gone, the text ends after the last block with a single CRLF.
    QCOMPARE(m_sheet->Code(),
             QStringLiteral("b  {\r\ny:\t2;\r\n}\r\n\r\n@media print { a {x:1} }\r\n"));

    // A long opening is cut short in the list.
    const QString longComment = QStringLiteral("/* ") + QString(500, u'x');
    // The opening of a 503-character comment is cut down to 61 characters.
    QCOMPARE(StyleSheetObject::BlockOpening(longComment).size(), 61);
}

void TestStyleSheet::repeatedSelectorMergesInLinearTime()
{
    // Eighty thousand rules for one selector, each with a property of its own, merge into one
    // style that holds them all in their order.
    QString text;
    // Each rule uses i for both the property name and its value, so rule 12345 gives "--p12345:
    // 12345" and "color: c12345".
    for (int i = 0; i < 80000; ++i)
        text += QStringLiteral(".x { --p%1: %1; color: c%1 }\n").arg(i);
    m_sheet->setCode(text);
    QCOMPARE(m_sheet->Count(), 1);
    StyleObject *x = m_sheet->Style(QStringLiteral(".x"));
    // There are 80000 distinct custom properties, plus one color, because each later color
    // replaces the one before.
    QCOMPARE(x->Count(), 80001);
    // The color that survives is the last rule's, number 79999.
    QCOMPARE(x->Style(u"color"), QStringLiteral("c79999"));
    QCOMPARE(x->Style(u"--p12345"), QStringLiteral("12345"));
}

// Builds a QCoreApplication without GUI and runs every slot; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
