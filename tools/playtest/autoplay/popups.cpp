#include "playtest/autoplay/popups.h"

#include <array>
#include <string_view>

#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "playtest/autoplay/cards.h"
#include "playtest/sight.h"
#include "playtest/stage.h"
#include "run/popups/perks/item_perk.h"
#include "run/state/game_data_manager.h"

namespace {

// How long the bot reads an offer before it picks, as a player takes in the cards and the buttons under them.
constexpr double kReadingSeconds = 1;
constexpr std::array<std::string_view, 3> kPerkOffers = {"PopupPerkLevelUp", "PopupPerkStart", "PopupPerkInstant"};
constexpr std::string_view kResult = "UIMissionComplete";
// Each popup of the run with the controls that answer it, the preferred first.
struct Answers {
    std::string_view popup;
    std::array<std::string_view, 3> controls;
};
constexpr std::array kAnswers = {
    Answers{"PopupRevive", {"PopupRevive/BtnRevive", "PopupRevive/BtnReviveAds", "PopupRevive/BtnClose"}},
    Answers{"PopupLuckyWheel", {"PopupLuckyWheel/BtnCollect", "PopupLuckyWheel/BtnSpin", ""}},
    Answers{"PopupSettingInGame", {"PopupSettingInGame/BtnResume", "", ""}},
    Answers{"PopupSpeedUp", {"PopupSpeedUp/BtnClose", "", ""}},
    Answers{"PopupBuySpeedUp", {"PopupBuySpeedUp/BtnClose", "", ""}},
    // The thanks for an advert watched, which the wheel of a boss's chest may show.
    Answers{"PopupInterRewards", {"PopupInterRewards/BtnReceive", "PopupInterRewards/BtnClose", ""}},
    Answers{"PopupIngameTutorial", {"PopupIngameTutorial/SkipText", "", ""}},
    Answers{"PopupNewPerks", {"PopupNewPerks/Skip", "", ""}},
};

// The buttons that close most popups, in the order a player would try them.
constexpr std::array kAnyAnswer = {"BtnOk", "BtnReceive", "BtnCollect", "BtnContinue", "BtnClose", "TapArea"};

// A popup that the bot answers, or the result screen. None of these names holds a slash, so a node matches by its own
// name alone.
bool IsAnswered(std::string_view name) {
    return std::ranges::find(kPerkOffers, name) != kPerkOffers.end() ||
           std::ranges::find(kAnswers, name, &Answers::popup) != kAnswers.end() || name == kResult;
}

bool BearsAnswered(const Node& node) {
    if (IsAnswered(node.Name())) return true;
    // The nodes that a look at the screen walks: the active ones, each canvas on its own.
    return std::ranges::any_of(node.Children(), [](const Node* child) {
        return child->IsActive() && !child->FindComponent<UiCanvas>() && BearsAnswered(*child);
    });
}

// Most looks find no popup up: a walk of the names tells those without measuring the screen.
bool AnsweredShows() {
    UiRect::RebuildLayout();
    return std::ranges::any_of(UiSystem::Get().Layers(),
                               [](const UiCanvas* canvas) { return BearsAnswered(canvas->GetNode()); });
}

bool TapSettled(Stage& stage, const std::function<std::optional<Vec2>()>& find) {
    const std::optional<Vec2> point = SettledPoint(stage, find);
    if (!point) return false;
    stage.Tap(*point);
    return true;
}

// The card that the bot likes best among those that take a tap, leftmost on a tie.
ItemPerk* BestCard(const Ui::Shown& shown, const Node& popup, float health) {
    ItemPerk* best = nullptr;
    int bestPreference = 0;
    for (const Ref<ItemPerk>& card : popup.GetAllInChildren<ItemPerk>()) {
        if (!card->m_PerkData || !card->m_CanClick || !shown.TapPoint(card->GetNode())) continue;
        const int preference = CardPreference(*card->m_PerkData, GameDataManager::getInstance(), health);
        if (!best || preference > bestPreference) {
            best = card.Get();
            bestPreference = preference;
        }
    }
    return best;
}

}  // namespace

std::optional<PopupAnswer> PopupAnswers::AnswerPerkOffer(Stage& stage, const Ui::Shown& shown, float health) {
    for (const std::string_view name : kPerkOffers) {
        for (const Ref<Node>& popup : shown.FindActive(name)) {
            const double now = Time::RealNow();
            if (!m_ReadingSince) m_ReadingSince = now;
            if (now - *m_ReadingSince < kReadingSeconds) return PopupAnswer::Waiting;
            ItemPerk* card = BestCard(shown, *popup, health);
            if (!card) return PopupAnswer::Waiting;
            Ref<Node> node = card->GetNode();
            const bool tapped = TapSettled(stage, [&]() -> std::optional<Vec2> {
                if (!node) return std::nullopt;
                return Ui::TapPoint(*node);
            });
            if (!tapped) return PopupAnswer::Waiting;
            m_ReadingSince.reset();
            return PopupAnswer::Tapped;
        }
    }
    m_ReadingSince.reset();
    return std::nullopt;
}

PopupAnswer PopupAnswers::Answer(Stage& stage, float health) {
    if (!AnsweredShows()) {
        m_ReadingSince.reset();
        return PopupAnswer::None;
    }
    // Until a tap, the bot only looks: one walk of the screen answers every question.
    const Ui::Shown shown;
    if (const std::optional<PopupAnswer> answer = AnswerPerkOffer(stage, shown, health)) return *answer;
    for (const Answers& answers : kAnswers) {
        if (shown.FindActive(answers.popup).empty()) continue;
        // A control that did not settle let frames pass: the next is looked for afresh.
        bool settling = false;
        for (const std::string_view control : answers.controls) {
            if (control.empty() || !(settling ? FindTapPoint(control) : FindTapPoint(shown, control))) continue;
            if (TapSettled(stage, [&] { return FindTapPoint(control); })) return PopupAnswer::Tapped;
            settling = true;
        }
        return PopupAnswer::Waiting;
    }
    return shown.FindActive(kResult).empty() ? PopupAnswer::None : PopupAnswer::Result;
}

PopupAnswer PopupAnswers::AnswerAny(Stage& stage) {
    for (const std::string_view control : kAnyAnswer) {
        if (!FindTapPoint(control)) continue;
        if (TapSettled(stage, [&] { return FindTapPoint(control); })) return PopupAnswer::Tapped;
    }
    return PopupAnswer::None;
}
