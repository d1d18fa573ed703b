#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

// The captions under panel whose access key is also a menu title's, "caption (key)" each: Alt
// with that letter would go to the caption first and open the menu only on a second press.
inline QStringList CaptionsTakingMenuKeys(QMenuBar *menus, QWidget *panel)
{
    QList<QKeySequence> menuKeys;
    for (const QAction *menu : menus->actions()) {
        if (!menu->isSeparator())
            menuKeys.append(QKeySequence::mnemonic(menu->text()));
    }
    QStringList captions;
    for (const QAbstractButton *button : panel->findChildren<QAbstractButton *>())
        captions.append(button->text());
    for (const QLabel *label : panel->findChildren<QLabel *>())
        captions.append(label->text());
    QStringList clashes;
    for (const QString &caption : std::as_const(captions)) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty() && menuKeys.contains(key))
            clashes.append(caption + QStringLiteral(" (") + key.toString() + u')');
    }
    return clashes;
}
