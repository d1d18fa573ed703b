#pragma once

#include <QString>

// The program's texts in the user's language (German and French besides English), and Qt's
// own texts (standard buttons, the file dialog) from the system's Qt translations, chosen by
// the user's interface languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
namespace Translations {

// Installs both translators on the running application, which owns them. Gives the language
// of the program's translation that was loaded ("de", "fr"), or empty for English.
QString Install();

} // namespace Translations
