#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "events/board/monopoly_board.h"

class MiniEventRewardProgressBar;
class MonopolySlot;
class Rig;
class UiButton;
class UiLabel;

// The board game's play tab: the ring of slots, the piece, the die and the throw button with its price, the laps, the
// day's throws and the tokens. Every throw is granted and saved by the board's rules first; the panel then plays it
// back step by step, the die's roll and each walk waiting for its animation, and a press in the middle skips to the
// end and reveals what is still to be shown at once.
class MonopolySpinPanel : public Component {
public:
    void OnEnable() override;

    void LoadConfig();
    void OnClickRollDice();
    void DoRollDice();
    void DoRollDiceByAd();
    void OnClickChooseElectiveDice(int face);
    void OnClickOpenSelectDicePopup();
    void UpdateUI();
    void UpdateButton();
    void SetPlayAnimationState(bool playing);
    void PlayNextAnimationIfPossible();
    void SkipMovement();
    void CheckShowOffers();
    // Tester tools; their buttons show only to testers.
    void AddSpinTurn();
    void AddElectiveDice();

    bool IsPlayingAnimation() const { return isPlayingAnimation; }
    int CurrentSlot() const { return currentSlot; }

    MonopolyBoard board;
    int currentSlot = 0;
    std::vector<Ref<MonopolySlot>> _monopolySlots;
    Ref<UiLabel> txtCumulativeSpins, txtChancesCount, txtChancesTime, txtTokenCount, txtPickDiceTurn;
    Ref<Node> txtPushToRoll, txtSkip, iconWatchAd, iconToken, rollPriceHolder, playerGO, boardHolder, testerTools;
    Ref<UiButton> btnRoll, btnPickDice;
    Ref<Rig> btnRollAnim, diceAnim, playerAnim;
    Ref<MiniEventRewardProgressBar> miniEventRewardProgressBar;
    bool isPlayingAnimation = false;
    bool firstLoad = true;
    bool hideOfferFirstLoad = true;

private:
    void StartThrowDisplay(int face, bool byButton);
    Routine MoveToSlot(int target, SpinMoveDirection direction, Shared<BaseRewardData> reward);
    Routine ShowToastAndWaitForSecond(std::string text, float pause);
    Task<> ShowRewards(Shared<BaseRewardData> reward);
    Task<> ShowRewards(std::vector<Shared<BaseRewardData>> rewards);
    Task<> ThrowByAd();
    void PlaceOn(int slot);
    Vec2 SlotPosition(int slot) const;
    RoutineHandle m_Step;
};
