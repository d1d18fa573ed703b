#include "ui/pages/RawCssPage.h"

#include "model/CssScan.h"
#include "model/StyleObject.h"
#include "ui/editors/StyleWriteBack.h"
#include "ui/widgets/TextDrops.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

QFont BoxFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

RawCssPage::RawCssPage(StyleWriteBack &writeBack, QWidget *parent)
    : QWidget(parent), m_writeBack(writeBack)
{
    setObjectName(QStringLiteral("RawCssPage"));
    resize(265, 161);

    AllStylesBox = new QPlainTextEdit(this);
    AllStylesBox->setObjectName(QStringLiteral("AllStylesBox"));
    AllStylesBox->setGeometry(0, 0, 263, 129);
    AllStylesBox->setFont(BoxFont());
    AllStylesBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    AllStylesBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AllStylesBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the buttons, so a keyboard user can leave the box.
    AllStylesBox->setTabChangesFocus(true);
    AllStylesBox->setToolTip(tr("Lists all of the attributes associates with this style.  You "
                                "may edit this if you wish."));
    AllStylesBox->setAccessibleName(tr("Style attributes"));
    AllStylesBox->setAccessibleDescription(AllStylesBox->toolTip());
    AllStylesBox->viewport()->installEventFilter(this);
    connect(AllStylesBox, &QPlainTextEdit::textChanged, this, &RawCssPage::AllStylesBoxChange);

    UpdateAllStylesButton = new QPushButton(tr("&Update"), this);
    UpdateAllStylesButton->setObjectName(QStringLiteral("UpdateAllStylesButton"));
    UpdateAllStylesButton->setGeometry(80, 133, 89, 25);
    UpdateAllStylesButton->setToolTip(tr("Updates the style based on the new CSS code."));
    UpdateAllStylesButton->setAccessibleDescription(UpdateAllStylesButton->toolTip());
    UpdateAllStylesButton->setDefault(true);
    connect(UpdateAllStylesButton, &QPushButton::clicked, this, &RawCssPage::Apply);

    CancelAllStylesButton = new QPushButton(tr("&Cancel"), this);
    CancelAllStylesButton->setObjectName(QStringLiteral("CancelAllStylesButton"));
    CancelAllStylesButton->setGeometry(174, 133, 89, 25);
    CancelAllStylesButton->setToolTip(tr("Cancels manual changes to this style."));
    CancelAllStylesButton->setAccessibleDescription(CancelAllStylesButton->toolTip());
    connect(CancelAllStylesButton, &QPushButton::clicked, this, &RawCssPage::Discard);

    // A button with the focus takes Enter itself, as in a dialog.
    for (QPushButton *button : {UpdateAllStylesButton, CancelAllStylesButton}) {
        button->setAutoDefault(true);
        button->setEnabled(false);
    }
}

QString RawCssPage::DeclarationText(const StyleObject &style)
{
    if (style.Count() == 0)
        return QString();
    // The compact form is the selector, "  {", a line break, a line a declaration and "}". The
    // selector's own length says where the lines start, since a selector may hold a brace.
    const QString code = style.QuickCode();
    const qsizetype start = style.Selector().size() + 5;
    return code.mid(start, code.size() - start - 3);
}

bool RawCssPage::IsWholeDeclarations(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype after = CssScan::SkipAtom(text, i);
        if (after < 0)
            return false; // a comment that never ends
        if (after != i) {
            i = after;
            continue;
        }
        if (text[i] == u'{' || text[i] == u'}')
            return false;
        ++i;
    }
    return true;
}

void RawCssPage::Load()
{
    const StyleObject *style = m_writeBack.CurrentStyle();
    if (!style)
        return;
    m_block = false;
    {
        const QScopedValueRollback<bool> loading(m_loading, true);
        AllStylesBox->setPlainText(DeclarationText(*style));
    }
    setRawCssDirty(false);
}

void RawCssPage::setRawCssDirty(bool dirty)
{
    UpdateAllStylesButton->setEnabled(dirty);
    CancelAllStylesButton->setEnabled(dirty);
    if (dirty == m_rawCssDirty)
        return;
    m_rawCssDirty = dirty;
    Q_EMIT RawCssDirtyChanged(dirty);
}

void RawCssPage::AllStylesBoxChange()
{
    if (m_loading || m_rawCssDirty)
        return;
    setRawCssDirty(true);
}

void RawCssPage::LoadBlock(const QString &text)
{
    m_block = true;
    {
        const QScopedValueRollback<bool> loading(m_loading, true);
        AllStylesBox->setPlainText(text);
    }
    setRawCssDirty(false);
}

void RawCssPage::Apply()
{
    const QString text = AllStylesBox->toPlainText();
    // The window loads the page again when it takes the block's text, and tells the user why
    // when it does not.
    if (m_block) {
        m_writeBack.ReplaceBlock(text);
        return;
    }
    if (!m_writeBack.CurrentStyle())
        return;
    m_writeBack.ReplaceDeclarations(text);
    Load();
    Q_EMIT Applied(text);
}

void RawCssPage::Discard()
{
    if (!m_block)
        Load();
    Q_EMIT Cancelled();
}

bool RawCssPage::DialogKey(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    QPushButton *button = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button = UpdateAllStylesButton;
        break;
    case Qt::Key_Escape:
        button = CancelAllStylesButton;
        break;
    default:
        return false;
    }
    // A button on a hidden page, or one that is disabled, takes no key.
    if (!button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void RawCssPage::keyPressEvent(QKeyEvent *event)
{
    if (DialogKey(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void RawCssPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Keys that no control took travel up to the window; the page listens there for Enter and
    // Escape. Keys from inside the page reach keyPressEvent first.
    QWidget *top = window();
    if (top == m_window || top == this)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    m_window->installEventFilter(this);
}

bool RawCssPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress)
        return DialogKey(static_cast<QKeyEvent *>(event));
    if (watched == AllStylesBox->viewport()
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
            || event->type() == QEvent::Drop)
        && TextDrops::HoldsFiles(static_cast<QDropEvent *>(event)->mimeData())) {
        // Files are for the window to open, not text to insert: ignored here, the drag goes
        // on to the controls beneath the box, up to the window.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
