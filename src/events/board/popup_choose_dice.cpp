/*
 * Remembers a chosen face and hands it to onClickChooseDice before hiding; the throw itself
 * happens in that callback.
 */
#include "events/board/popup_choose_dice.h"

void PopupChooseDice::Show() {
    SingletonPopup::Show();
    UpdateUI();
}

void PopupChooseDice::UpdateUI() {
    for (const Ref<Node>& outline : choosingOutline) outline->SetActive(false);
    // Faces count from 1 and the outlines from 0. The starting value of -1 outlines nothing.
    if (currentNumber >= 1 && currentNumber <= std::ssize(choosingOutline))
        choosingOutline[currentNumber - 1]->SetActive(true);
}

void PopupChooseDice::OnClickDice(int number) {
    if (number >= 1 && number <= 6) currentNumber = number;
    UpdateUI();
}

void PopupChooseDice::OnClickChoose() {
    if (currentNumber < 1) return;
    CallIfSet(onClickChooseDice, currentNumber);
    Hide();
}
