/*
 * Looks up a key and writes the result into the text beside it, on creation, on a change of
 * language and on a change of key.
 */
#include "ui/localization/AutoTranslatedText.h"

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Texts.h"

namespace vantor {

VANTOR_COMPONENT(AutoTranslatedText);

void AutoTranslatedText::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(lockitKey);
}

void AutoTranslatedText::OnCreate()
{
    Translate();
    Watch(LocalizationManager::Instance().OnLanguageChange, [this] { Translate(); });
}

void AutoTranslatedText::SetLockitKey(std::string key)
{
    lockitKey = std::move(key);
    Translate();
}

void AutoTranslatedText::Translate() const
{
    // Setting an empty key later does not clear the text: the last translation stays up.
    if (!lockitKey.empty())
        GetNode().Require<Text>().Set(GetTextOrReturnKeyFromLockit(lockitKey));
}

} // namespace vantor
