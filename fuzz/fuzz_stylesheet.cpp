// Feeds arbitrary bytes through the stylesheet reader and writer and through the rule reader of
// one style. Reading never fails: it yields what it can.

#include "app/AppState.h"
#include "tests/support/SilentPrompts.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the document kind; the rest is the text, read as UTF-8 or Latin-1.
    const bool html = data[0] & 1;
    const bool latin1 = data[0] & 2;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    const QString text = latin1 ? QString::fromLatin1(bytes, length) : QString::fromUtf8(bytes, length);

    AppState state;
    SilentPrompts prompts;
    state.DocumentIsHtml = html;
    state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
    StyleSheetObject &sheet = *state.CurrentStyleSheet;
    sheet.setCode(text);
    const QString written = sheet.Code();

    // What was written reads back into as many styles when it holds no comment markers.
    if (!html && !written.contains(QStringLiteral("/*")) && !written.contains(QStringLiteral("*/"))
        && !written.contains(QStringLiteral("<style"), Qt::CaseInsensitive)
        && !written.contains(QStringLiteral("</style>"), Qt::CaseInsensitive)
        && !written.contains(QStringLiteral("</head>"), Qt::CaseInsensitive)) {
        AppState again;
        again.CurrentStyleSheet = std::make_unique<StyleSheetObject>(again, prompts);
        again.CurrentStyleSheet->setCode(written);
        if (again.CurrentStyleSheet->Code() != written)
            __builtin_trap();
    }

    StyleObject style;
    style.setCode(text);
    (void)style.Code();
    (void)style.QuickCode();
    if (StyleObject *first = sheet.Style(1)) {
        first->setStyle(QStringLiteral("Margin"), text.left(40));
        first->setSelector(text.left(20));
        (void)sheet.Code();
    }
    return 0;
}
