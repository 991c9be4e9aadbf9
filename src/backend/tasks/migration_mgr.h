#pragma once

// Remembers which build last ran on this installation, for migrations between builds.
namespace MigrationMgr {

// Stores the build's configuration version under "pref_client_last_version"; a failure goes to the game log.
void RunMigration();
void SetMigrationComplete();

}  // namespace MigrationMgr
