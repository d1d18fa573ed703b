#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What screen readers see of a text editor's drop-down: a combo box named by the editor's
// caption, its text as the value. The desktop's own interface for a drop-down gives the text as
// its name on this platform and leaves the naming to a label beside it, which a tick box
// caption is not.
class TextBoxAccessible : public QAccessibleWidget
{
public:
    explicit TextBoxAccessible(QComboBox *box);

    // Makes the editors' drop-downs known to the accessibility layer; once is enough.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *Box() const;
};
