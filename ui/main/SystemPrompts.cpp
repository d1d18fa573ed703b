#include "ui/main/SystemPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton ToButton(Prompts::Answer answer)
{
    switch (answer) {
    case Prompts::Answer::Cancel: return QMessageBox::Cancel;
    case Prompts::Answer::Yes: return QMessageBox::Yes;
    case Prompts::Answer::No: return QMessageBox::No;
    case Prompts::Answer::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Exclamation: return QMessageBox::Warning;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToButtons(Prompts::Buttons buttons)
{
    switch (buttons) {
    case Prompts::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompts::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompts::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompts::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

Prompts::Answer SystemPrompts::Message(const QString &text, Icon icon, Buttons buttons,
                                       const QString &title, Answer defaultAnswer)
{
    QMessageBox box(ToIcon(icon), title, text, ToButtons(buttons), m_owner);
    box.setDefaultButton(ToButton(defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: break;
    }
    // Closing the box counts as its cancel button, or as OK when it has only that.
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

QString SystemPrompts::ToQtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'));
        // "*.*" means every file, also one whose name has no dot.
        for (QString &pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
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
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
}

QString SystemPrompts::SaveFileName(const QString &defaultExtension, const QString &filter,
                                    const QString &title, const QString &folder)
{
    const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(m_owner, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(defaultExtension);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
}
