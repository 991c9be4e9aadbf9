#include "backend/tasks/update_task_mgr.h"

#include <algorithm>

#include "backend/api/player_token.h"
#include "backend/tasks/task_runner.h"
#include "engine/core/log.h"
#include "foundation/popups/popup_message.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"

UpdateTaskMgr::UpdateTaskMgr() = default;
UpdateTaskMgr::~UpdateTaskMgr() = default;

void UpdateTaskMgr::OnStart() {
    if (!IsInstance()) return;
    try {
        RetryGivenUp();
    } catch (const DatabaseError& error) {
        Log::Warning("The uploads given up wait for another start: {}", error.what());
    }
    // Read once: a changed interval takes effect at the next start. Less than a second apart would only load the
    // backend.
    const int interval = MyFirebase::GetRemoteConfigInt("sync_data_interval", 2);
    StartRoutine(Repeat(static_cast<float>(std::max(1, interval))));
}

Routine UpdateTaskMgr::Repeat(float interval) {
    co_await RealSeconds(kFirstCheckDelay);
    while (true) {
        CheckTask();
        co_await RealSeconds(interval);
    }
}

void UpdateTaskMgr::CheckTask() {
    if (hasTaskRunning || pauseTask) {
        SimpleLog::Log("Check task has task running");
        return;
    }
    if (waitCount >= 1) {
        --waitCount;
        return;
    }
    if (!MyUtils::CheckInternet()) {
        CallIfSet(taskResultCallback, false);
        return;
    }
    StartRoutine(RunOldest());
}

void UpdateTaskMgr::ImmediatelyRunTask(Action<bool> callback) {
    taskResultCallback = std::move(callback);
    CheckTask();
}

Routine UpdateTaskMgr::RunOldest() {
    hasTaskRunning = true;
    Rows<DBUpdateTask> pending;
    try {
        pending = co_await GetPendingTaskAsync(kMaxRetry);
    } catch (const DatabaseError& error) {
        Log::Warning("The uploads wait: {}", error.what());
        hasTaskRunning = false;
        co_return;
    }
    if (pending.empty()) {
        hasTaskRunning = false;
        co_return;
    }
    const Shared<DBUpdateTask> task = pending.front();
    SimpleLog::Log("Check task: ", task->name_code, task->type);
    if (task->name_code != TaskConstant::TASK_CREATE_PLAYER && APIHelper::GetPlayerToken().empty()) {
        // The token was lost, or never reached the disk: failing the row for it would drop the change.
        SetCreatePlayerPending();
        hasTaskRunning = false;
        co_return;
    }
    m_Runner = getTaskRunner(task->name_code);
    if (!m_Runner) {
        // Written by another build, perhaps. Counted as a failure, it is given up in time instead of holding back
        // every younger row for good.
        SimpleLog::Log("No task runner", task->name_code, task->data);
        OnTaskComplete(false, ErrorCode::NO_ANSWER, task);
        co_return;
    }
    m_InFlight = task->id;
    m_Runner->Init(task, Bind(this, &UpdateTaskMgr::OnTaskComplete));
    m_Runner->Run();
}

void UpdateTaskMgr::OnTaskComplete(bool success, int errorCode, Shared<DBUpdateTask> task) {
    SimpleLog::Log("task complete", task->name_code, success);
    const bool isCreation = task->name_code == TaskConstant::TASK_CREATE_PLAYER;
    if (success) {
        SetTaskComplete(task);
    } else if (!isCreation &&
               (errorCode == ErrorCode::TOKEN_INVALID || errorCode == ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE)) {
        // Not the row's fault: it waits, uncounted, for a token that the server takes.
        SetCreatePlayerPending();
    } else if (task->name_code == TaskConstant::TASK_UPDATE_PLAYER_DATA &&
               (errorCode == ErrorCode::USERNAME_EXIST || errorCode == ErrorCode::FB_ALREADY_LOGIN)) {
        // The server kept the row's other fields and refuses its name, or a sign-in that another player holds, however
        // often it is sent: sent again, the row would only hold back the rows behind it, and be given up at every
        // start as if the server could not be reached.
        SetTaskComplete(task);
        errorCode == ErrorCode::USERNAME_EXIST ? TellNameRefused() : TellSignInTaken();
    } else {
        IncreaseRetry(task);
        if (task->retry_count > kMaxRetry && getTaskRunner(task->name_code)) TellGivenUp();
    }
    // The account holds progress already, so its id alone no longer opens it.
    if (isCreation && errorCode == ErrorCode::AUTHENTICATION_ERROR) TellSignedOut();
    m_InFlight.reset();
    hasTaskRunning = false;
    CallIfSet(taskResultCallback, success);
}

namespace {

void Tell(std::string_view key, std::string_view english) {
    PopupMessage::Show(LanguageUtils::GetLocalizeString(key, english, LanguageCategory::Default), "", "OK");
}

}  // namespace

void UpdateTaskMgr::TellGivenUp() {
    if (std::exchange(m_ToldGivenUp, true)) return;
    Tell("uploads_given_up",
         "Some of your progress could not reach the server. It is kept on this device and will be sent "
         "again the next time the game starts.");
}

void UpdateTaskMgr::TellNameRefused() {
    if (std::exchange(m_ToldNameRefused, true)) return;
    Tell("uploads_name_refused",
         "The server did not take your name: another player goes by it, or nothing of it is left once hidden "
         "characters and tags are taken out. Your other changes reached it. Choose another name in your profile.");
}

void UpdateTaskMgr::TellSignInTaken() {
    if (std::exchange(m_ToldSignInTaken, true)) return;
    Tell("uploads_sign_in_taken",
         "This sign-in already belongs to another player, so it was not linked to this one. Your other changes "
         "reached the server. Link another sign-in from the settings to keep this progress safe.");
}

void UpdateTaskMgr::TellSignedOut() {
    if (std::exchange(m_ToldSignedOut, true)) return;
    Tell("uploads_signed_out",
         "The server no longer knows this device, so your progress is kept on this device only. Sign in "
         "from the settings to keep it safe on the server.");
}
