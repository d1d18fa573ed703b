/*
 * Shows the program's prompts as Qt dialogs. Message builds a QMessageBox from the Icon and
 * Buttons choices, records which Answer each added button stands for, and reads the clicked button
 * back through that map. The file dialogs take filters written as alternating descriptions and
 * patterns separated by '|', turn them into Qt's filter text, and return the chosen path with
 * native separators, or an empty string when the user cancels.
 */
#include "ui/main/SystemPrompts.h"

#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon ToIcon(Prompts::Icon icon)
{
    // None, and any value outside the listed ones, gives a box with no icon.
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Exclamation: return QMessageBox::Warning;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The answers a button set offers, in the order the buttons are added.
QList<Prompts::Answer> Answers(Prompts::Buttons buttons)
{
    using Answer = Prompts::Answer;
    // Ok, and any set not listed, offers a single OK button.
    switch (buttons) {
    case Prompts::Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Prompts::Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Prompts::Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Prompts::Buttons::OverwriteReloadCancel:
        return {Answer::Overwrite, Answer::Reload, Answer::Cancel};
    case Prompts::Buttons::Ok: break;
    }
    return {Answer::Ok};
}

QAbstractButton *AddButton(QMessageBox &box, Prompts::Answer answer)
{
    switch (answer) {
    // The two custom buttons get roles rather than standard buttons, so the box places them as it
    // places accept and destructive buttons.
    case Prompts::Answer::Overwrite:
        return box.addButton(SystemPrompts::tr("&Overwrite"), QMessageBox::AcceptRole);
    case Prompts::Answer::Reload:
        return box.addButton(SystemPrompts::tr("&Reload"), QMessageBox::DestructiveRole);
    case Prompts::Answer::Cancel: return box.addButton(QMessageBox::Cancel);
    case Prompts::Answer::Yes: return box.addButton(QMessageBox::Yes);
    case Prompts::Answer::No: return box.addButton(QMessageBox::No);
    case Prompts::Answer::Ok: break;
    }
    // Ok, and any answer not listed, adds the standard OK button.
    return box.addButton(QMessageBox::Ok);
}

} // namespace

std::unique_ptr<QMessageBox>
SystemPrompts::CreateMessageBox(QWidget *owner, const QString &text, Icon icon, Buttons buttons,
                                const QString &title, Answer defaultAnswer,
                                QHash<QAbstractButton *, Answer> &answers)
{
    auto box = std::make_unique<QMessageBox>(ToIcon(icon), title, text, QMessageBox::NoButton,
                                             owner);
    // The map is cleared first so it holds only this box's buttons.
    answers.clear();
    for (const Answer answer : Answers(buttons)) {
        QAbstractButton *button = AddButton(*box, answer);
        answers.insert(button, answer);
        // Only a defaultAnswer that the button set offers sets a default button; otherwise the box
        // keeps its own choice.
        if (answer == defaultAnswer)
            box->setDefaultButton(qobject_cast<QPushButton *>(button));
    }
    return box;
}

Prompts::Answer SystemPrompts::Message(const QString &text, Icon icon, Buttons buttons,
                                       const QString &title, Answer defaultAnswer)
{
    QHash<QAbstractButton *, Answer> answers;
    const std::unique_ptr<QMessageBox> box =
        CreateMessageBox(m_owner, text, icon, buttons, title, defaultAnswer, answers);
    box->exec();
    // Closing the box counts as its cancel button, or as OK when it has only that.
    return answers.value(box->clickedButton(),
                         buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel);
}

QString SystemPrompts::ToQtFilter(const QString &filter)
{
    // "CSS files|*.css|All files|*.*" splits into four parts and becomes "CSS files (*.css);;All
    // files (*)"; a last description with no pattern after it is dropped, as the loop needs a
    // pair.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'));
        // "*.*" means every file, also one whose name has no dot.
        for (QString &pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // Several patterns, as in "*.css;*.txt", are joined with spaces, the separator Qt reads
        // inside the parentheses.
        filters.append(parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

std::unique_ptr<QFileDialog> SystemPrompts::CreateFileDialog(QWidget *owner, const QString &title,
                                                             const QString &folder,
                                                             const QString &filter)
{
    auto dialog = std::make_unique<QFileDialog>(owner, title, folder, ToQtFilter(filter));
    // The patterns are there for the dialog to filter by; the user reads each description as
    // the program wrote it, some of which name their patterns already.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    return dialog;
}

QString SystemPrompts::OpenFileName(const QString &filter, const QString &title,
                                    const QString &folder)
{
    const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(m_owner, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be accepted, so the returned path names a file that existed when
    // the dialog closed.
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Cancelling, or accepting with nothing selected, gives an empty string.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
}

QString SystemPrompts::SaveFileName(const QString &defaultExtension, const QString &filter,
                                    const QString &title, const QString &folder)
{
    const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(m_owner, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one added, so "site" with "css" becomes
    // "site.css".
    dialog->setDefaultSuffix(defaultExtension);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
}
