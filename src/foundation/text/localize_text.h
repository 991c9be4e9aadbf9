#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/text/language_category.h"

class TextRenderer;
class UiLabel;

// Translates the text on its node, and again whenever the language changes. A text whose term has no translation
// keeps what it says. Label is the text component driven: a UI label, or a text drawn in the world.
template <class Label>
class LocalizeLabel : public Component {
public:
    LocalizeLabel(std::string nameCode, LanguageCategory category, bool isCap = false)
        : m_NameCode(std::move(nameCode)), m_Category(category), m_IsCap(isCap) {}

    void UpdateText();
    void OnLocalizeChange() { UpdateText(); }

    void OnEnable() override;
    void OnDisable() override;

    std::string m_NameCode;
    LanguageCategory m_Category;
    // Shows the text in capitals.
    bool m_IsCap;
};

using LocalizeText = LocalizeLabel<UiLabel>;
using LocalizeTextMeshPro = LocalizeLabel<TextRenderer>;

extern template class LocalizeLabel<UiLabel>;
extern template class LocalizeLabel<TextRenderer>;
