#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/text/language_category.h"

// Translates the label on its node, and again whenever the language changes. A label whose term has no translation
// keeps the text it has.
class LocalizeText : public Component {
public:
    LocalizeText(std::string nameCode, LanguageCategory category, bool isCap = false)
        : m_NameCode(std::move(nameCode)), m_Category(category), m_IsCap(isCap) {}

    void UpdateText();

    void OnEnable() override;
    void OnDisable() override;

    std::string m_NameCode;
    LanguageCategory m_Category;
    // Shows the text in capitals.
    bool m_IsCap;
};
