/*
 * A DocumentWindow that does nothing but remember. It keeps the last caption set, the names of the
 * parameterless calls in the order they came, and each path sent to the preview, so tests can
 * compare these lists with what the document operations should have asked of the window.
 */
#pragma once

#include "app/DocumentWindow.h"

#include <QStringList>

// Records what the document operations asked of the main window.
class FakeWindow : public DocumentWindow
{
public:
    QString caption;
    QStringList calls;
    QStringList navigated;

    void setCaption(const QString &text) override { caption = text; }
    void ClearCodeBox() override { calls.append(QStringLiteral("ClearCodeBox")); }
    void UpdateStyleList() override { calls.append(QStringLiteral("UpdateStyleList")); }
    void UpdateSelection() override { calls.append(QStringLiteral("UpdateSelection")); }
    void NavigatePreview(const QString &path) override { navigated.append(path); }
    void DocumentReplaced() override { calls.append(QStringLiteral("DocumentReplaced")); }
    void DocumentSaved() override { calls.append(QStringLiteral("DocumentSaved")); }
};
