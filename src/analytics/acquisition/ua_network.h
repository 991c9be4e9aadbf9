#pragma once

#include "analytics/acquisition/ua_records.h"

// The posts to the user-acquisition server.
namespace UANetwork {

// The saved install record, unless the server has accepted one.
void SendGameUser();
// A purchase that fails is kept for CheckReSendPurchase.
void SendPurchase(const UAPurchaseData& purchase);
void CheckReSendPurchase();

// Sample posts, for trying the server out.
void TestSend();
void TestSendIAP();

}  // namespace UANetwork
