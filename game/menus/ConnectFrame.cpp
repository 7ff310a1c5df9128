/*
 * Blocks the game while the network is missing. OnShow disarms the watcher and stops the time, and
 * Release undoes both, whether the panel is hidden by the returning network, by the settings
 * button or by its destruction.
 */
#include "game/menus/ConnectFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CheckConnectInternet.h"
#include "game/core/AndroidPluginSupport.h"

void ConnectFrame::OnCreate() {
    MoveOntoOwnCanvas();
    vel::Ref<ConnectFrame> self(this);
    if (auto* b = btn_OpenSettingWifi.Get())
        b->onClick.AddListener([self] {
            if (self) self->OpenWifiSetting();
        });
}

void ConnectFrame::MoveOntoOwnCanvas() {
    vel::Node* host = vel::Node::Create("ConnectCanvas");
    host->SetLayer(node().layer());
    auto* canvas = host->AddComponent<vel::ui::Canvas>();
    canvas->sortingLayerName = "Popup";
    canvas->sortingOrder = kSortingOrder;
    host->AddComponent<vel::ui::CanvasScaler>();
    host->AddComponent<vel::ui::RectTransform>();
    // From here the panel is a child of the new canvas node, so that node has to be kept in
    // canvas_ and removed separately in OnDestroy.
    node().SetParent(host, false);
    vel::ui::RectTransform::MarkLayoutDirty();
    canvas_ = host;
}

void ConnectFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    shown = true;
    if (auto* found = CheckConnectInternet::IfPresent()) found->SetCanCheck(false);
    vel::Time::SetTimeScale(0);
}

void ConnectFrame::OnFrame() {
    // Hide clears shown through Release, so this does not call it again on the following frames.
    if (shown && CheckConnectInternet::Reachable()) Hide();
}

void ConnectFrame::OpenWifiSetting() {
    if (auto* found = AndroidPluginSupport::IfPresent()) found->OpenSetting();
    Hide();
}

void ConnectFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    Release();
}

void ConnectFrame::Release() {
    // Hide and OnDestroy both come here. The flag lets one of them through per showing, so
    // destroying a hidden panel does not touch the time scale.
    if (!shown) return;
    shown = false;
    // At shutdown the panel can outlive the engine, and then there is no watcher or clock to
    // restore.
    if (!vel::Engine::Exists()) return;
    if (auto* found = CheckConnectInternet::IfPresent()) found->SetCanCheck(true);
    vel::Time::SetTimeScale(1);
}

void ConnectFrame::OnDestroy() {
    Release();
    if (vel::Node* host = canvas_.Get()) vel::Destroy(host);
}
