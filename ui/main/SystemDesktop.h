#pragma once

#include "app/Desktop.h"

// The desktop as Qt reaches it: default programs, detached processes, the clipboard.
class SystemDesktop : public Desktop
{
public:
    bool OpenUrl(const QString &url) override;
    bool StartProgram(const QString &program, const QStringList &arguments) override;
    QString ClipboardText() const override;
};
