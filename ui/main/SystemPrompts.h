#pragma once

#include "app/Prompts.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>

class QAbstractButton;
class QFileDialog;
class QMessageBox;
class QWidget;

// Message boxes and file dialogs owned by the main window.
class SystemPrompts : public Prompts
{
    Q_DECLARE_TR_FUNCTIONS(SystemPrompts)

public:
    void setOwner(QWidget *owner) { m_owner = owner; }

    Answer Message(const QString &text, Icon icon, Buttons buttons, const QString &title,
                   Answer defaultAnswer = Answer::Ok) override;
    QString OpenFileName(const QString &filter, const QString &title,
                         const QString &folder) override;
    QString SaveFileName(const QString &defaultExtension, const QString &filter,
                         const QString &title, const QString &folder) override;

    // The message box as it will show, not yet shown, and the answer each of its buttons gives.
    static std::unique_ptr<QMessageBox> CreateMessageBox(QWidget *owner, const QString &text,
                                                         Icon icon, Buttons buttons,
                                                         const QString &title,
                                                         Answer defaultAnswer,
                                                         QHash<QAbstractButton *, Answer> &answers);

    // "description|pattern;pattern|..." as Qt writes it: "description (pattern pattern);;...",
    // with "*.*" as "*".
    static QString ToQtFilter(const QString &filter);

    // The open or save dialog as it will show, not yet shown: it starts in folder and lists
    // the filter's descriptions.
    static std::unique_ptr<QFileDialog> CreateFileDialog(QWidget *owner, const QString &title,
                                                         const QString &folder,
                                                         const QString &filter);

private:
    QWidget *m_owner = nullptr;
};
