/*
 * Drops the state held by the process-wide managers and static holders in one straight run, one
 * reset per object and no conditions. Another such object in these layers needs its own line here,
 * or its state would outlive the reset.
 */
#include "ui/ProcessObjects.h"

#include "core/GameManager.h"
#include "core/Notices.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Random.h"
#include "office/MessageManager.h"
#include "office/OfficeView.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "platform/ServiceViews.h"
#include "uikit/PopupManager.h"

void ResetProcessObjects()
{
    PopupManager::ResetInstance();
    UpdateManager::ResetInstance();
    MessageManager::ResetInstance();
    PluginManager::ResetInstance();
    GameManager::ResetInstance();
    XMLManager::ResetInstance();
    LocalizeManager::ResetInstance();
    TextLookup::Reset();
    Notices::Reset();
    OfficeView::Reset();
    ServiceViews::Reset();
    engine::Random::ResetInstance();
}
