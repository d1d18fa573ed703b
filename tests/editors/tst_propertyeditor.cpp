/*
 * Tests behaviour shared by the four kinds of property editor. Make builds an editor from a kind
 * name, and Sample gives a configuration of non-default values. The configuration test uses them
 * to check defaults, a silent restore, and a save and restore round trip. Other tests cover
 * skipping unreadable stored values, a restored toggle, room for captions and font changes, and
 * the colour field's text. The rest cover access-key stripping and what screen readers see of the
 * tick boxes, text box, position picker and border chooser.
 */
#include "EditorFixture.h"
#include "ui/editors/CSSBorder.h"
#include "ui/editors/CSSCheck.h"
#include "ui/editors/CSSColor.h"
#include "ui/editors/CSSPosition.h"
#include "ui/editors/CSSText.h"
#include "ui/editors/PictureBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<PropertyEditor> Make(const QString &kind, EditorFixture &f)
{
    if (kind == QLatin1String("CSSText"))
        return std::make_unique<CSSText>(f.writeBack);
    if (kind == QLatin1String("CSSColor"))
        return std::make_unique<CSSColor>(f.writeBack);
    if (kind == QLatin1String("CSSCheck"))
        return std::make_unique<CSSCheck>(f.writeBack);
    // Any kind not named above, "CSSPosition" included, gets a position editor.
    return std::make_unique<CSSPosition>(f.writeBack);
}

QPixmap SampleIcon()
{
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    return icon;
}

// A configuration of each kind in which every key differs from its default, as on a page.
QVariantMap Sample(const QString &kind)
{
    // Every key here differs from its fallback, so a save can be seen writing it. configuration
    // also checks that these key sets match ConfigKeys exactly.
    if (kind == QLatin1String("CSSText"))
        return {{"Value", "12pt"}, {"List", "6pt|8pt"}, {"Checked", true}, {"Caption", "&Size:"},
                {"AttributeName", "font-size"}, {"ToolTipText", "The size of the font."}, {"Indent", 64}};
    if (kind == QLatin1String("CSSColor"))
        return {{"Value", "#ff0000"}, {"Checked", true}, {"AttributeName", "color"}, {"Caption", "&Color:"}};
    if (kind == QLatin1String("CSSCheck"))
        return {{"Value", true}, {"Checked", true}, {"Icon", SampleIcon()}, {"AttributeName", "font-weight"},
                {"TrueValue", "bold"}, {"FalseValue", "normal"}};
    return {{"AttributeName", "background-position"}, {"Caption", "&Position:"}, {"Checked", true},
            {"Value", "top left"}};
}

bool Same(const QVariant &a, const QVariant &b)
{
    // Pixmaps are compared through their images, since comparing two QVariants does not compare
    // pixmap contents.
    if (b.metaType() == QMetaType::fromType<QPixmap>())
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

QString AccessibleText(QAccessibleInterface *face, QAccessible::Text text)
{
    // A missing interface yields a marker text, so the row fails with a readable value instead of
    // dereferencing null.
    return face ? face->text(text) : QStringLiteral("<not accessible>");
}

} // namespace

class TestPropertyEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void configuration_data();
    void configuration();
    void restoreSkipsWhatItCannotRead();
    void restoreKeepsAPressedToggleAsSaved();
    void captionsFitTheirPlaces_data();
    void captionsFitTheirPlaces();
    void colorTextFitsItsField();
    void withoutAccessKey_data();
    void withoutAccessKey();
    void accessibleNames_data();
    void accessibleNames();
    void textBoxForScreenReaders();
    void pickerCellsForScreenReaders();
};

void TestPropertyEditor::configuration_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"CSSText", "CSSColor", "CSSCheck", "CSSPosition"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestPropertyEditor::configuration()
{
    QFETCH(QString, kind);
    EditorFixture f(QStringLiteral("color: blue"));
    const QVariantMap sample = Sample(kind);

    // A new editor shows its defaults and saves nothing.
    std::unique_ptr<PropertyEditor> fresh = Make(kind, f);
    QStringList keys;
    // Each ConfigKey names a property and its fallback, and a new editor must already show every
    // fallback.
    for (const PropertyEditor::ConfigKey &key : fresh->ConfigKeys()) {
        keys.append(QString::fromLatin1(key.name));
        QVERIFY2(Same(fresh->property(key.name), key.fallback), key.name);
    }
    QStringList sampled = sample.keys();
    // Sorted because QVariantMap::keys comes back sorted, while the order of ConfigKeys is not
    // fixed here.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(sampled, keys);
    QVariantMap bag;
    // With every value at its fallback, nothing reaches the bag.
    fresh->WriteProperties(bag);
    QCOMPARE(bag, QVariantMap());

    // Restored while a style is current: everything set, nothing written, no Change.
    std::unique_ptr<PropertyEditor> restored = Make(kind, f);
    f.Watch(restored.get());
    // A restore while a style is current must not act like a user edit, so there is no write-back
    // and no change count.
    restored->ReadProperties(sample);
    for (auto it = sample.cbegin(); it != sample.cend(); ++it)
        QVERIFY2(Same(restored->property(qPrintable(it.key())), it.value()), qPrintable(it.key()));
    QVERIFY(restored->Checked());
    QCOMPARE(f.writeBack.calls, QStringList());
    QCOMPARE(f.changes, 0);

    // And saved again under the same keys, then restored into another editor.
    restored->WriteProperties(bag);
    // Every sampled key is saved again, so a save after a restore loses nothing.
    QCOMPARE(bag.keys(), sample.keys());
    std::unique_ptr<PropertyEditor> again = Make(kind, f);
    again->ReadProperties(bag);
    for (auto it = sample.cbegin(); it != sample.cend(); ++it)
        QVERIFY2(Same(again->property(qPrintable(it.key())), it.value()), qPrintable(it.key()));
    QCOMPARE(f.writeBack.calls, QStringList());
    // None of the three editors touched the fixture's declaration.
    QCOMPARE(f.style->Style(u"color"), QStringLiteral("blue"));
}

void TestPropertyEditor::restoreSkipsWhatItCannotRead()
{
    EditorFixture f;
    CSSText editor(f.writeBack);
    // setProperty fails for text that is not a number and leaves the indent as it was, while "62"
    // converts.
    QVERIFY(!editor.setProperty("Indent", QStringLiteral("wide")));
    QVERIFY(editor.setProperty("Indent", QStringLiteral("62")));
    QCOMPARE(editor.Indent(), 62);
    // ReadProperties skips the key it cannot read and still applies the keys after it.
    editor.ReadProperties({{"Indent", "wide"}, {"Caption", "&Font:"}, {"List", "a|b"}});
    QCOMPARE(editor.Indent(), 62);
    QCOMPARE(editor.Caption(), QStringLiteral("&Font:"));
    QCOMPARE(editor.List(), QStringLiteral("a|b"));
}

void TestPropertyEditor::restoreKeepsAPressedToggleAsSaved()
{
    // Ticking the box by hand presses the button; restoring a ticked box does not.
    EditorFixture f;
    CSSCheck editor(f.writeBack);
    f.Watch(&editor);
    // Checked is restored, but Value stays false and nothing is written. Ticking by hand would
    // also press the button.
    editor.ReadProperties({{"Checked", true}, {"AttributeName", "font-weight"}, {"TrueValue", "bold"}});
    QVERIFY(editor.Checked());
    QVERIFY(!editor.Value());
    QCOMPARE(f.writeBack.calls, QStringList());
    QCOMPARE(f.changes, 0);
}

void TestPropertyEditor::captionsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("indent");
    // The captions with the least room on the pages and in the border editor.
    const struct
    {
        const char *kind;
        const char *caption;
        int indent;
    } rows[] = {
        {"CSSText", "&Font:", 80},     {"CSSText", "S&c&ript:", 62}, {"CSSText", "Le&tter:", 62},
        {"CSSText", "&Height:", 60},   {"CSSText", "&Z-index:", 60}, {"CSSText", "&Scroll:", 60},
        {"CSSText", "Position:", 61},  {"CSSText", "Padding:", 64},  {"CSSText", "Margin:", 64},
        {"CSSColor", "&Color:", 0},    {"CSSPosition", "&Position:", 0},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.kind, row.caption) << row.kind << row.caption << row.indent;
}

void TestPropertyEditor::captionsFitTheirPlaces()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(int, indent);
    EditorFixture f;
    std::unique_ptr<PropertyEditor> editor = Make(kind, f);
    editor->setCaption(caption);
    // An indent of 0 keeps the editor's own tick-box width.
    if (indent)
        editor->setProperty("Indent", indent);
    // Whatever face stands in for the design font, the caption shows whole.
    QVERIFY2(editor->CheckBox->sizeHint().width() <= editor->CheckBox->width(),
             qPrintable(QStringLiteral("needs %1 of %2").arg(editor->CheckBox->sizeHint().width())
                            .arg(editor->CheckBox->width())));
    // The tick box follows a new font, and is fitted again.
    QFont smaller = editor->font();
    smaller.setPointSizeF(7);
    editor->setFont(smaller);
    QCOMPARE(editor->CheckBox->font().pointSizeF(), 7.0);
    // EditorFont is expected at 8.25 points, and the caption must fit again after this round trip.
    editor->setFont(PropertyEditor::EditorFont());
    QCOMPARE(editor->CheckBox->font().pointSizeF(), 8.25);
    QVERIFY(editor->CheckBox->sizeHint().width() <= editor->CheckBox->width());
}

void TestPropertyEditor::colorTextFitsItsField()
{
    EditorFixture f;
    CSSColor editor(f.writeBack);
    editor.setValue(QStringLiteral("#808080"));
    // Where the cursor shows before the text and after it, once the field has painted and
    // scrolled as it needs to: a text that fits is not scrolled, so the two are its width apart.
    const auto cursorAt = [&](bool end) {
        // The cursor moves without selecting. grab then paints, which lets the field scroll to the
        // cursor before its rectangle is read.
        end ? editor.ColorBox->end(false) : editor.ColorBox->home(false);
        editor.grab();
        return editor.ColorBox->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    const int start = cursorAt(false);
    const int end = cursorAt(true);
    const qreal width = QFontMetricsF(editor.ColorBox->font()).horizontalAdvance(editor.Value());
    // The cursor moving by the text's advance, within one pixel, holds only if the text did not
    // scroll. end < width shows that the text ends inside the field.
    QVERIFY2(qAbs(end - start - width) < 1, qPrintable(QStringLiteral("%1 apart, %2 wide").arg(end - start).arg(width)));
    QVERIFY(end < editor.ColorBox->width());
}

void TestPropertyEditor::withoutAccessKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("one key") << "&Font:" << "Font:";
    QTest::newRow("two marks") << "S&c&ript:" << "Script:";
    // A doubled ampersand stands for one literal ampersand, and a lone mark at the end is dropped.
    QTest::newRow("an ampersand of its own") << "Fish && chips:" << "Fish & chips:";
    QTest::newRow("a mark at the end") << "End&" << "End";
    QTest::newRow("none") << "Style:" << "Style:";
}

void TestPropertyEditor::withoutAccessKey()
{
    QFETCH(QString, caption);
    QTEST(PropertyEditor::WithoutAccessKey(caption), "name");
}

void TestPropertyEditor::accessibleNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString tickTip = QStringLiteral("Check to enable this property.");
    QTest::newRow("text tick box") << "CSSText" << "CheckBox" << "Size:" << tickTip;
    QTest::newRow("text field") << "CSSText" << "TextBox" << "Size:" << "The size of the font.";
    QTest::newRow("colour tick box") << "CSSColor" << "CheckBox" << "Color:" << tickTip;
    QTest::newRow("colour text") << "CSSColor" << "ColorBox" << "Color:" << "";
    QTest::newRow("colour swatch") << "CSSColor" << "ColorSwatch" << "Color: swatch" << "";
    // The toggle's sample has no caption, so its tick box is named after the attribute.
    QTest::newRow("toggle tick box") << "CSSCheck" << "CheckBox" << "font-weight" << tickTip;
    QTest::newRow("position tick box") << "CSSPosition" << "CheckBox" << "Position:" << tickTip;
    QTest::newRow("position picker") << "CSSPosition" << "PositionBox" << "Position:" << "";
}

void TestPropertyEditor::accessibleNames()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    EditorFixture f;
    std::unique_ptr<PropertyEditor> editor = Make(kind, f);
    editor->ReadProperties(Sample(kind));
    // Controls are looked up by object name, so these names must match the children's object
    // names.
    QWidget *widget = editor->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QTEST(AccessibleText(face, QAccessible::Name), "name");
    QTEST(AccessibleText(face, QAccessible::Description), "description");
}

void TestPropertyEditor::textBoxForScreenReaders()
{
    EditorFixture f;
    CSSText editor(f.writeBack);
    editor.ReadProperties(Sample(QStringLiteral("CSSText")));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(editor.TextBox);
    QCOMPARE(box->role(), QAccessible::ComboBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Size:"));
    // The accessible value is the field's text. The line edit inside is the only child and carries
    // the same name.
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("12pt"));
    QVERIFY(box->state().editable);
    QCOMPARE(box->childCount(), 1);
    QCOMPARE(box->child(0)->object(), editor.TextBox->lineEdit());
    QCOMPARE(box->child(0)->text(QAccessible::Name), QStringLiteral("Size:"));
    // Its list opens and closes as the screen reader asks.
    QAccessibleActionInterface *actions = box->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The show-menu action toggles the list: the first call opens it and the second closes it, and
    // neither writes anything.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(box->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(!box->state().expanded);
    QCOMPARE(f.writeBack.calls, QStringList());
}

void TestPropertyEditor::pickerCellsForScreenReaders()
{
    EditorFixture f;
    CSSPosition position(f.writeBack);
    position.setValue(QStringLiteral("bottom left"));
    QAccessibleInterface *picker = QAccessible::queryAccessibleInterface(position.PositionBox);
    QCOMPARE(picker->childCount(), 9);
    for (int cell = 0; cell < 9; ++cell) {
        QAccessibleInterface *child = picker->child(cell);
        QCOMPARE(child->text(QAccessible::Name), CSSPosition::CellWords(cell));
        QCOMPARE(child->role(), QAccessible::RadioButton);
        // Only cell 6, the one "bottom left" selects, reads as checked.
        QCOMPARE(bool(child->state().checked), cell == 6);
        QCOMPARE(child->parent(), picker);
        QCOMPARE(picker->indexOfChild(child), cell);
    }

    CSSBorder border(f.writeBack);
    QAccessibleInterface *chooser = QAccessible::queryAccessibleInterface(border.BorderChooser);
    QCOMPARE(chooser->text(QAccessible::Name), QStringLiteral("Border side"));
    QStringList names;
    for (int side = 0; side < chooser->childCount(); ++side)
        names.append(chooser->child(side)->text(QAccessible::Name));
    // Five sides in this order, and the first one, all four sides, is the one chosen on a new
    // border editor.
    QCOMPARE(names, (QStringList{"All four sides", "Top", "Left", "Right", "Bottom"}));
    QVERIFY(chooser->child(0)->state().checked);
    QVERIFY(!chooser->child(1)->state().checked);
    // Each side's place is the strip a click would choose it by.
    for (int side = 0; side < CSSBorder::SideCount; ++side) {
        // Accessible rectangles are in screen coordinates. The centre is mapped into the chooser
        // and the edge taken off before SideAt, while childAt takes the screen point as it is.
        const QRect place = chooser->child(side)->rect();
        const QPoint middle = border.BorderChooser->mapFromGlobal(place.center())
                              - QPoint(PictureBox::Edge, PictureBox::Edge);
        QCOMPARE(CSSBorder::SideAt(middle), side);
        QCOMPARE(chooser->childAt(place.center().x(), place.center().y()), chooser->child(side));
    }
}

QTEST_MAIN(TestPropertyEditor)
#include "tst_propertyeditor.moc"
