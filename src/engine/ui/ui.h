#pragma once

// Every widget, for the .cpp of a screen. Headers declare the few that they hold.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_joystick.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
