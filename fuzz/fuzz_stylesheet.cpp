// Feeds arbitrary bytes through the document decoder, the stylesheet reader and writer, the
// encoder, and the rule reader of one style. Reading never fails: it yields what it can, and
// what is written reads back the same.

#include "app/AppState.h"
#include "app/DocumentText.h"
#include "app/PreviewPage.h"
#include "tests/support/SilentPrompts.h"
#include "model/CssScan.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "model/TextHelpers.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// The tokens of a stylesheet that carry its meaning, counted: everything but blanks, comments,
// ";", ":" and closing brackets (the reader closes what a declaration leaves open), the name of
// each declaration (a shorthand taken apart changes names, and the reader folds their case),
// the "/" a font's line height leaves behind, the declarations of the shorthand families (their
// words are checked by the tests), and declarations the reader skips by design (no colon, or
// nothing before it). Letters A-Z are folded, since keywords of shorthands taken apart are
// written in lower case. Sets repeated when a selector is given twice: rules merged as the
// cascade reads them lose what the later one replaces.
QHash<QString, int> MeaningTokens(QStringView text, bool &repeated)
{
    using Kind = CssScan::Kind;
    const std::vector<CssScan::Token> tokens = CssScan::Tokens(text);
    QHash<QString, int> counted;
    QSet<QString> selectors;
    const auto skipped = [&](size_t k) {
        const Kind kind = tokens[k].kind;
        return kind == Kind::Whitespace || kind == Kind::Comment;
    };
    const auto count = [&](size_t k) {
        const CssScan::Token &t = tokens[k];
        // Closing brackets are left out: the reader closes what a declaration leaves open.
        if (skipped(k) || t.kind == Kind::Semicolon || t.kind == Kind::Colon ||
            t.kind == Kind::CloseParen || t.kind == Kind::CloseBracket)
            return;
        QStringView piece = text.mid(t.start, t.end - t.start);
        if (t.kind == Kind::Delim && piece == u"/")
            return;
        // A string or url the end of a declaration leaves open is closed when it is read.
        if (t.kind == Kind::String || t.kind == Kind::BadString) {
            if (piece.size() > 1 && piece.back() == piece.front())
                piece.chop(1);
            else // blanks at the end of a declaration go, inside a string left open too
                while (piece.size() > 1 && CssScan::IsBlank(piece.back()) &&
                       !TextHelpers::EscapedAt(piece, piece.size() - 1))
                    piece.chop(1);
        }
        if ((t.kind == Kind::Url || t.kind == Kind::BadUrl) && piece.endsWith(u')'))
            piece.chop(1);
        qsizetype backslashes = 0;
        while (backslashes < piece.size() && piece[piece.size() - 1 - backslashes] == u'\\')
            ++backslashes;
        if (t.kind == Kind::String && backslashes % 2 == 1)
            piece.chop(1);
        QString key = piece.toString();
        // A string goes on over an escaped line break, which stands for nothing: a string at
        // the very end gets one when the writer ends the text with a line break.
        if (t.kind == Kind::String || t.kind == Kind::BadString) {
            for (qsizetype i = 0; i + 1 < key.size(); ++i) {
                if (key[i] == u'\\' && CssScan::IsLineBreak(key[i + 1])) {
                    const qsizetype width =
                        key[i + 1] == u'\r' && i + 2 < key.size() && key[i + 2] == u'\n' ? 3 : 2;
                    key.remove(i, width);
                    --i;
                } else if (key[i] == u'\\') {
                    ++i;
                }
            }
            if (key.size() > 1 && key.endsWith(u'\\') &&
                !TextHelpers::EscapedAt(key, key.size() - 1))
                key.chop(1);
        }
        ++counted[TextHelpers::FoldKey(key)];
    };
    const auto closing = [&](size_t open) {
        int depth = 0;
        for (size_t k = open; k < tokens.size(); ++k) {
            if (tokens[k].kind == Kind::OpenBrace)
                ++depth;
            else if (tokens[k].kind == Kind::CloseBrace && --depth == 0)
                return k;
        }
        return tokens.size();
    };
    const auto countRange = [&](size_t from, size_t to) {
        for (size_t j = from; j < std::min(to, tokens.size()); ++j)
            count(j);
    };
    // The top level as the reader walks it: an at-rule ends at a ";" or "{" outside brackets,
    // a rule's selector at its first "{"; what never closes is kept to the end.
    for (size_t k = 0; k < tokens.size();) {
        size_t first = k;
        while (first < tokens.size() && skipped(first))
            ++first;
        if (first == tokens.size())
            break;
        size_t open = first;
        if (text[tokens[first].start] == u'@') {
            int depth = 0;
            for (; open < tokens.size(); ++open) {
                const Kind kind = tokens[open].kind;
                if (kind == Kind::OpenParen || kind == Kind::OpenBracket || kind == Kind::Function)
                    ++depth;
                else if ((kind == Kind::CloseParen || kind == Kind::CloseBracket) && depth > 0)
                    --depth;
                else if (depth == 0 && (kind == Kind::Semicolon || kind == Kind::OpenBrace))
                    break;
            }
            if (open < tokens.size() && tokens[open].kind == Kind::Semicolon) {
                countRange(first, open + 1);
                k = open + 1;
                continue;
            }
        } else {
            while (open < tokens.size() && tokens[open].kind != Kind::OpenBrace)
                ++open;
        }
        const size_t close = open < tokens.size() ? closing(open) : tokens.size();
        bool nested = false;
        for (size_t j = open + 1; j < close; ++j)
            nested = nested || tokens[j].kind == Kind::OpenBrace;
        if (text[tokens[first].start] == u'@' || nested || close == tokens.size()) {
            countRange(first, close + 1); // kept as it is written
            k = close + 1;
            continue;
        }
        countRange(first, open);
        {
            const size_t preludeStart = first;
            const size_t k0 = open;
            const QString selector = StyleObject::SelectorText(
                text.mid(tokens[preludeStart].start,
                         tokens[k0].start - tokens[preludeStart].start));
            repeated = repeated || selectors.contains(selector);
            selectors.insert(selector);
            // The declarations: the name (the tokens before the first colon) is left out, and
            // so is a declaration without a colon or a name.
            // Declarations end at semicolons outside brackets; one whose bracket never closes,
            // at its first semicolon.
            std::vector<size_t> ends;
            for (size_t from = k0 + 1; from < close;) {
                int depth = 0;
                size_t j = from;
                for (; j < close; ++j) {
                    const Kind inner = tokens[j].kind;
                    if (inner == Kind::OpenParen || inner == Kind::OpenBracket ||
                        inner == Kind::Function)
                        ++depth;
                    else if ((inner == Kind::CloseParen || inner == Kind::CloseBracket) &&
                             depth > 0)
                        --depth;
                    else if (inner == Kind::Semicolon && depth == 0)
                        break;
                }
                if (j == close && depth > 0) {
                    for (j = from; j < close && tokens[j].kind != Kind::Semicolon; ++j) {
                    }
                }
                ends.push_back(j);
                from = j + 1;
            }
            if (ends.empty() || ends.back() != close)
                ends.push_back(close);
            size_t start = k0 + 1;
            for (const size_t j : ends) {
                size_t colon = start;
                while (colon < j && tokens[colon].kind != Kind::Colon)
                    ++colon;
                bool named = false;
                for (size_t n = start; n < colon; ++n)
                    named = named || !skipped(n);
                // Shorthands are taken apart, and a longhand given beside one keeps its own
                // value: their words are checked elsewhere.
                QStringView name;
                for (size_t n = start; n < colon && name.isEmpty(); ++n) {
                    if (!skipped(n))
                        name = text.mid(tokens[n].start, tokens[n].end - tokens[n].start);
                }
                bool family = false;
                for (QStringView shorthand : {u"font", u"line-height", u"border", u"margin",
                                              u"padding", u"background", u"list-style"})
                    family = family || name.startsWith(shorthand, Qt::CaseInsensitive);
                if (colon < j && named && !family) {
                    bool nameSkipped = false;
                    for (size_t n = start; n < colon; ++n) {
                        if (!nameSkipped && !skipped(n)) {
                            nameSkipped = true;
                            continue;
                        }
                        count(n);
                    }
                    for (size_t n = colon + 1; n < j; ++n)
                        count(n);
                }
                start = j + 1;
            }
        }
        k = close + 1;
    }
    return counted;
}

} // namespace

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

    // Reading and writing keeps every token that carries meaning, where no selector repeats.
    if (!html && !pasted) {
        bool repeated = false;
        const QHash<QString, int> before = MeaningTokens(text, repeated);
        bool again = false;
        if (!repeated && MeaningTokens(written, again) != before)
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

    // Read with its formatting kept, an untouched stylesheet is written back as it was read;
    // after a change to one rule it still reads as as many rules, that one with its change, and
    // a rule inside a block changes in place without changing how many rules the block holds.
    if (!html && !pasted) {
        AppState kept;
        kept.KeepOriginalFormatting = true;
        kept.DocumentLineBreaks = state.DocumentLineBreaks;
        kept.CurrentStyleSheet = std::make_unique<StyleSheetObject>(kept, prompts);
        StyleSheetObject &keptSheet = *kept.CurrentStyleSheet;
        keptSheet.setCode(text);
        if (keptSheet.Code() != text)
            __builtin_trap();
        if (StyleObject *first = keptSheet.Style(1)) {
            first->setStyle(QStringLiteral("color"), u"red");
            AppState again;
            again.KeepOriginalFormatting = true;
            again.DocumentLineBreaks = state.DocumentLineBreaks;
            again.CurrentStyleSheet = std::make_unique<StyleSheetObject>(again, prompts);
            again.CurrentStyleSheet->setCode(keptSheet.Code());
            if (again.CurrentStyleSheet->Count() != keptSheet.Count() ||
                again.CurrentStyleSheet->Style(first->Key()) == nullptr ||
                again.CurrentStyleSheet->Style(first->Key())->Style(u"color") != u"red")
                __builtin_trap();
        }
        for (int b = 0; b < keptSheet.Blocks().size(); ++b) {
            const size_t rules = keptSheet.InnerRulesOf(b).size();
            for (int i = 0; i < int(rules); ++i) {
                if (StyleObject *inner = keptSheet.InnerStyle(b, i)) {
                    inner->setStyle(QStringLiteral("margin-top"), u"1px");
                    keptSheet.WriteInner(inner);
                    if (keptSheet.InnerRulesOf(b).size() != rules)
                        __builtin_trap();
                    break;
                }
            }
        }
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
