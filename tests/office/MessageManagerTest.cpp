/*
 * Checks that messages reach the one listener registered under a receiver name, and what happens
 * when there is none, a second one or a dead one. The manager is a single shared instance, so it
 * is reset around each test and no listener carries over. Small receivers record what they get,
 * and captured log lines show which cases warn and which stay silent.
 */
#include "office/MessageManager.h"

#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

class Receiver : public IMessageable
{
public:
    // Keeps every message in order of arrival, so a test can check both what came and how often.
    void OnMessage(eMessageType msgType, const std::string& msgValue) override { got.emplace_back(msgType, msgValue); }
    std::vector<std::pair<eMessageType, std::string>> got;
};

// A listener that is also a component dies with its game object, which a plain Receiver cannot
// show.
class ReceiverComponent : public engine::Component, public Receiver
{
};

class MessageManagerTest : public ::testing::Test
{
protected:
    // Reset before the test as well as after it, because the fixture's receivers die with the test
    // and the manager must not go on pointing at them.
    void SetUp() override { MessageManager::ResetInstance(); }
    void TearDown() override { MessageManager::ResetInstance(); }
    Receiver top;
    Receiver other;
};

TEST_F(MessageManagerTest, DeliversAtOnceToTheReceiverRegisteredUnderTheName)
{
    MessageManager::Instance().AttachListener(eMessageReceiver::UITop, &top);
    MessageManager::Instance().SendMessage(eMessageReceiver::UITop, eMessageType::Refresh, "");
    // No one is registered under GameMain yet, so this message must not end up with the UITop
    // listener.
    MessageManager::Instance().SendMessage(eMessageReceiver::GameMain, eMessageType::Test_StartSubGrade, "101");
    ASSERT_EQ(top.got.size(), 1u);
    EXPECT_EQ(top.got[0], std::make_pair(eMessageType::Refresh, std::string()));

    MessageManager::Instance().AttachListener(eMessageReceiver::GameMain, &other);
    MessageManager::Instance().SendMessage(eMessageReceiver::GameMain, eMessageType::Test_StartSubGrade, "101");
    EXPECT_EQ(other.got.at(0), std::make_pair(eMessageType::Test_StartSubGrade, std::string("101")));
}

TEST_F(MessageManagerTest, AMessageToNobodyIsDroppedWithoutALog)
{
    engine::LogCapture log;
    MessageManager::Instance().SendMessage(eMessageReceiver::Loading, eMessageType::Test_AddLoadingText, "");
    EXPECT_TRUE(log.Lines().empty());
}

// The first listener keeps its place and the second attach only warns. After Clear the name is
// free again, and the same second listener is accepted.
TEST_F(MessageManagerTest, ASecondListenerUnderARegisteredReceiverIsRefused)
{
    engine::LogCapture log;
    MessageManager::Instance().AttachListener(eMessageReceiver::UITop, &top);
    MessageManager::Instance().AttachListener(eMessageReceiver::UITop, &other);
    EXPECT_EQ(
        log.Warnings(), (std::vector<std::string> { "MessageManager:: AttachListener - key is Already Contains." }));
    MessageManager::Instance().SendMessage(eMessageReceiver::UITop, eMessageType::Refresh, "");
    EXPECT_EQ(top.got.size(), 1u);
    EXPECT_TRUE(other.got.empty());

    MessageManager::Instance().Clear();
    MessageManager::Instance().AttachListener(eMessageReceiver::UITop, &other);
    MessageManager::Instance().SendMessage(eMessageReceiver::UITop, eMessageType::Refresh, "");
    EXPECT_EQ(other.got.size(), 1u);
}

// Three sends give two warnings. The first send to Loading finds the destroyed listener, warns and
// drops the entry, so the second is a silent message to nobody. Opening was registered with null
// and is treated the same way.
TEST_F(MessageManagerTest, ADestroyedListenerWarnsOnceAndIsRemoved)
{
    engine::Harness harness;
    engine::GameObject& object = harness.GetWorld().CreateObject("Loading");
    auto& listener = object.AddComponent<ReceiverComponent>();
    MessageManager::Instance().AttachListener(eMessageReceiver::Loading, &listener);
    MessageManager::Instance().AttachListener(eMessageReceiver::Opening, nullptr);
    harness.GetWorld().Destroy(object);
    // Runs a frame after Destroy so that the object is really gone before anything is sent.
    harness.Step();

    engine::LogCapture log;
    MessageManager::Instance().SendMessage(eMessageReceiver::Loading, eMessageType::Test_AddLoadingText, "");
    MessageManager::Instance().SendMessage(eMessageReceiver::Loading, eMessageType::Test_AddLoadingText, "");
    MessageManager::Instance().SendMessage(eMessageReceiver::Opening, eMessageType::Test_OnClickSkip, "");
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> {
            "MessageManager:: SendMessage - obj is null.", "MessageManager:: SendMessage - obj is null." }));
    EXPECT_FALSE(MessageManager::Instance().IsAttached(eMessageReceiver::Loading));
    EXPECT_FALSE(MessageManager::Instance().IsAttached(eMessageReceiver::Opening));
}

} // namespace
