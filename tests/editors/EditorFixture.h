#pragma once

#include "app/AppState.h"
#include "model/StyleSheetObject.h"
#include "support/RecordingWriteBack.h"
#include "support/SilentPrompts.h"
#include "ui/editors/PropertyEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// One style "p" in a real stylesheet, current in the application state, and the recorder.
struct EditorFixture
{
    SilentPrompts prompts;
    AppState state;
    RecordingWriteBack writeBack{state};
    StyleObject *style = nullptr;
    int changes = 0;

    explicit EditorFixture(const QString &declarations = QString())
    {
        state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
        style = state.CurrentStyleSheet->Add(QStringLiteral("p"));
        style->setCode(QStringLiteral("p {") + declarations + u'}');
        state.CurrentStyle = style;
    }

    // Counts the editor's Change signals.
    template <typename Editor>
    void Watch(Editor *editor)
    {
        QObject::connect(editor, &Editor::Change, [this] { ++changes; });
    }
};

// The actions every editor's table plays alike: "load", a click on the tick box ("tick",
// "untick"), Checked and Value set by the program ("check 1", "value text"), and the current
// style taken away and given back ("unselect", "select"). False for any other action.
inline bool SharedAction(PropertyEditor &editor, EditorFixture &f, const QString &verb,
                         const QString &argument)
{
    if (verb == QLatin1String("load"))
        editor.Update();
    else if (verb == QLatin1String("tick") || verb == QLatin1String("untick"))
        QTest::mouseClick(editor.CheckBox, Qt::LeftButton, {}, QPoint(6, editor.CheckBox->height() / 2));
    else if (verb == QLatin1String("check"))
        editor.setChecked(argument == QLatin1String("1"));
    else if (verb == QLatin1String("value"))
        editor.setProperty("Value", argument);
    else if (verb == QLatin1String("unselect"))
        f.state.CurrentStyle = nullptr;
    else if (verb == QLatin1String("select"))
        f.state.CurrentStyle = f.style;
    else
        return false;
    return true;
}

// A pointer move with no button held, delivered as the window system would over the widget.
inline void Hover(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Colours the tests can tell apart, for the roles the editors draw with.
inline void UseTestPalette()
{
    QPalette palette = QApplication::palette();
    const struct
    {
        QPalette::ColorRole role;
        QRgb color;
    } roles[] = {
        {QPalette::Button, qRgb(0xC0, 0xC0, 0xC0)}, {QPalette::Window, qRgb(0xC0, 0xC0, 0xC0)},
        {QPalette::Dark, qRgb(0x80, 0x80, 0x80)},   {QPalette::Light, qRgb(0xFF, 0xFF, 0xFF)},
        {QPalette::Shadow, qRgb(0, 0, 0)},           {QPalette::Midlight, qRgb(0xE0, 0xE0, 0xE0)},
        {QPalette::Highlight, qRgb(0, 0, 0x80)},
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto &entry : roles)
            palette.setColor(group, entry.role, QColor(entry.color));
    }
    QApplication::setPalette(palette);
}
