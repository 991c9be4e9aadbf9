/*
 * Sets the object's active state from TEST_MODE, once, at creation.
 */
#include "debug/gate/ui_test.h"

#include "foundation/constants.h"

void UITest::OnCreate() {
    SetActive(Constants::Get().TEST_MODE);
}
