// 报表 > 签名…: the checked samples' judgements (all when none is checked) signed in the lab's
// record, as 审核 or 批准. On a lab's PostgreSQL history the signer is a database login the
// server authenticates: its password is asked for, used for that one connection and kept nowhere.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

namespace commands {

void Sign(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
