#pragma once

// Notes home's tab on screen, if home shows: random input says afterwards which tabs it reached.
void NoteHomeTab();
