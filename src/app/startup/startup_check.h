#pragma once

// What each start does before the first scene: counts the session, resets the day on the first start of each UTC
// calendar day, and runs the one-off jobs that wait for a start. None of it shows anything; a job that fails is tried
// again on a later start, because its flag stays unset.
namespace StartupCheck {

void CheckOnOpenGame();
// Sends the advertising identifier to the backend once it has accepted none.
void CheckIDFA();
void SendIDFAToServer();
// Tells the backend which configuration version the player runs, when it changed.
void CheckPlayerLastConfig();
// Queues the upload of every upgrade row, once.
void MigratePlayerUpgrade();

}  // namespace StartupCheck
