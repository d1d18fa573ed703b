// Feeds arbitrary bytes through the document decoder, the stylesheet reader and writer, the
// encoder, and the rule reader of one style. Reading never fails: it yields what it can, and
// what is written reads back the same.

#include "app/AppState.h"
#include "app/DocumentText.h"
#include "app/PreviewPage.h"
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
    // The first byte picks the document kind and how it was read; the rest is the file.
    const bool html = data[0] & 1;
    const bool pasted = data[0] & 2;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    TextEncoding encoding = TextEncoding::Utf8;
    bool keptBytes = false;
    const QString text = DecodeDocumentText(bytes, &encoding, &keptBytes);
    // Read and written again untouched, the bytes are the bytes that were read.
    if (EncodeDocumentText(text, encoding) != bytes)
        __builtin_trap();

    AppState state;
    SilentPrompts prompts;
    state.DocumentIsHtml = html;
    state.DocumentLineBreaks = DetectLineBreaks(text);
    state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
    StyleSheetObject &sheet = *state.CurrentStyleSheet;
    if (pasted)
        sheet.setPastedCode(text);
    else
        sheet.setCode(text);
    const QString written = sheet.Code();

    // The saved bytes read back as the same text in the same encoding. Bytes of another
    // encoding that happen to be valid UTF-8 are read as UTF-8, and a document whose first
    // character is a zero-width no-break space reads it as a byte-order mark: both are left out.
    // Kept bytes that the writer set side by side may read back as one character, so there it
    // is the saved bytes that must come back.
    const QByteArray saved = EncodeDocumentText(written, encoding);
    TextEncoding again = TextEncoding::Utf8;
    const QString reread = DecodeDocumentText(saved, &again);
    if (again == encoding && EncodeDocumentText(reread, again) != saved)
        __builtin_trap();
    if (again == encoding && !keptBytes && !written.startsWith(QChar(0xFEFF)) && reread != written)
        __builtin_trap();

    // What was written reads back into the same stylesheet when it holds no comment markers.
    if (!html && !written.contains(QStringLiteral("/*")) && !written.contains(QStringLiteral("*/"))) {
        AppState second;
        second.DocumentLineBreaks = state.DocumentLineBreaks;
        second.CurrentStyleSheet = std::make_unique<StyleSheetObject>(second, prompts);
        second.CurrentStyleSheet->setCode(written);
        if (second.CurrentStyleSheet->Code() != written)
            __builtin_trap();
    }

    // The preview page of any style stays one page: plain ASCII, one style element.
    if (StyleObject *first = sheet.Style(1)) {
        static const QString preview =
            PreviewPage::LoadResourceText(QStringLiteral("PreviewWindow"), QStringLiteral("File"));
        state.PreviewTemplate = preview;
        state.CurrentStyle = first;
        const QString page = PreviewPage::StylePreviewText(state);
        if (page.count(QStringLiteral("</style>")) != 1)
            __builtin_trap();
        for (QChar c : page) {
            if (c.unicode() > 0x7F)
                __builtin_trap();
        }
        state.CurrentStyle = nullptr;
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
