#include "ui/editors/CSSCheck.h"

#include "model/TextHelpers.h"
#include "ui/widgets/ColorValues.h"
#include "ui/widgets/PressKeys.h"
#include "ui/widgets/ToggleAccessible.h"

#include <QAccessible>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

using namespace ColorValues;

CSSCheck::CSSCheck(StyleWriteBack &writeBack, QWidget *parent)
    : PropertyEditor(writeBack, parent)
{
    setFixedSize(FixedSize);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CheckBox->setGeometry(3, 3, 13, 13);
    // The tick box and the button are two stops: the button is pressed with Space.
    setFocusPolicy(Qt::StrongFocus);
    ToggleAccessible::Install();
    ReadProperties({});
}

void CSSCheck::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void CSSCheck::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    update();
}

void CSSCheck::setTrueValue(const QString &value)
{
    m_trueValue = value;
    NamesChanged();
}

void CSSCheck::setFalseValue(const QString &value)
{
    m_falseValue = value;
}

const std::vector<PropertyEditor::ConfigKey> &CSSCheck::ConfigKeys() const
{
    static const std::vector<ConfigKey> keys = {
        {"Value", false},
        {"Checked", false},
        {"Icon", QPixmap()},
        {"AttributeName", QString()},
        {"TrueValue", QString()},
        {"FalseValue", QString()},
    };
    return keys;
}

void CSSCheck::Restored()
{
    m_over = false;
    update();
}

void CSSCheck::NamesChanged()
{
    // The button is named by what pressing it writes, "font-weight: bold"; the tick box beside
    // it, which says whether the style has the attribute at all, by the attribute.
    QString name = AttributeName();
    CheckBox->setAccessibleName(name);
    if (!m_trueValue.isEmpty())
        name += QStringLiteral(": ") + m_trueValue;
    setAccessibleName(name);
}

QString CSSCheck::ShownValue() const
{
    return m_value ? m_trueValue : m_falseValue;
}

void CSSCheck::ShowValue(const QString &value)
{
    // Only the true value presses the button; any other value shows it released.
    setValue(!value.isEmpty()
             && value.toLower() == TextHelpers::TrimSpaces(m_trueValue).toString().toLower());
}

void CSSCheck::CheckBoxClicked()
{
    // Ticking the box always writes the true value.
    if (CheckBox->isChecked() && !m_value) {
        m_value = true;
        update();
    }
    WriteShown();
}

bool CSSCheck::InButton(QPointF at)
{
    return at.x() > 18 && at.x() < FixedSize.width() && at.y() >= 0
           && at.y() < FixedSize.height();
}

void CSSCheck::Track(QPointF at)
{
    // While a mouse button is held the window system keeps sending moves from outside the
    // control; without one, leaving the control reaches leaveEvent.
    const bool inside = InButton(at);
    if (inside == m_over)
        return;
    m_over = inside;
    update();
}

void CSSCheck::mousePressEvent(QMouseEvent *event)
{
    m_held = true;
    Track(event->position());
    update();
}

void CSSCheck::mouseMoveEvent(QMouseEvent *event)
{
    Track(event->position());
}

void CSSCheck::leaveEvent(QEvent *event)
{
    if (!m_held)
        Track(QPointF(-1, -1));
    QWidget::leaveEvent(event);
}

void CSSCheck::mouseReleaseEvent(QMouseEvent *event)
{
    m_over = false;
    m_held = false;
    const QPointF at = event->position();
    if (!InButton(at)) {
        // Pressed on the button and released away from it: nothing changes.
        update();
        return;
    }
    Track(at);
    Press();
}

void CSSCheck::Press()
{
    m_value = !m_value;
    // A press that ticks the box writes through the tick box first, then here again: two
    // writes of the same value and two Change signals.
    if (!CheckBox->isChecked() && m_value) {
        CheckBox->setChecked(true);
        update();
    }
    update();
    WriteShown();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void CSSCheck::keyPressEvent(QKeyEvent *event)
{
    if (PressesButton(event)) {
        Press();
        return;
    }
    PropertyEditor::keyPressEvent(event);
}

void CSSCheck::focusInEvent(QFocusEvent *event)
{
    PropertyEditor::focusInEvent(event);
    update();
}

void CSSCheck::focusOutEvent(QFocusEvent *event)
{
    PropertyEditor::focusOutEvent(event);
    update();
}

const std::array<CSSCheck::Look, 5> &CSSCheck::Looks()
{
    static const std::array<Look, 5> looks = {{
        {false, false, Hold::Any, Edge::None, false},
        {false, true, Hold::No, Edge::Raised, false},
        {false, true, Hold::Yes, Edge::Sunken, true},
        {true, false, Hold::Any, Edge::Sunken, true},
        {true, true, Hold::Any, Edge::Sunken, false},
    }};
    return looks;
}

const CSSCheck::Look &CSSCheck::LookOf(bool pressed, bool over, bool held)
{
    const Hold mouse = held ? Hold::Yes : Hold::No;
    for (const Look &look : Looks()) {
        if (look.pressed == pressed && look.over == over
            && (look.held == Hold::Any || look.held == mouse))
            return look;
    }
    Q_UNREACHABLE();
}

void CSSCheck::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole(QPoint(0, 0), FixedSize);
    const Look &look = LookOf(m_value, m_over, m_held);
    switch (look.edge) {
    case Edge::Sunken:
        DrawButtonEdge(painter, whole, SunkenOuter, true, palette());
        break;
    case Edge::Raised:
        DrawButtonEdge(painter, whole, RaisedInner, true, palette());
        break;
    case Edge::None:
        painter.fillRect(whole, palette().color(QPalette::Button));
        break;
    }
    if (look.light)
        painter.fillRect(QRect(QPoint(1, 1), QPoint(35, 17)),
                         ToQColor(BlendColors(FromQColor(palette().color(QPalette::Button)),
                                              FromQColor(palette().color(QPalette::Light)),
                                              0.5f)));
    painter.fillRect(QRect(QPoint(18, 2), QPoint(18, 16)), palette().color(QPalette::Dark));
    painter.fillRect(QRect(QPoint(19, 2), QPoint(19, 16)), palette().color(QPalette::Light));
    if (!m_icon.isNull())
        painter.drawPixmap(m_value ? QPoint(21, 3) : QPoint(20, 2), m_icon);
    if (hasFocus()) {
        // The button, not the tick box, has the focus: its face is outlined.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(QPoint(20, 1), QPoint(35, 17));
        focus.backgroundColor = palette().color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
