#include "game/menus/ConnectFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "game/menus/CheckConnectInternet.h"
#include "game/photo/AndroidPluginSupport.h"

void ConnectFrame::OnCreate() {
    vel::Ref<ConnectFrame> self(this);
    if (auto* b = btn_OpenSettingWifi.Get()) b->onClick.AddListener([self] {
            if (self) self->OpenWifiSetting();
        });
}

void ConnectFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    node().SetAsLastSibling();  // over every panel of the scene
    FrameBase::OnShow(std::move(onCompleted), instant);
    shown = true;
    if (CheckConnectInternet::HasInstance()) CheckConnectInternet::Instance()->SetCanCheck(false);
    vel::Time::SetTimeScale(0);
}

void ConnectFrame::OnFrame() {
    if (shown && CheckConnectInternet::Reachable()) Hide();
}

void ConnectFrame::OpenWifiSetting() {
    if (AndroidPluginSupport::HasInstance()) AndroidPluginSupport::Instance()->OpenSetting();
    Hide();
}

void ConnectFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    Release();
}

void ConnectFrame::Release() {
    if (!shown) return;
    shown = false;
    if (!vel::Engine::Exists()) return;
    if (CheckConnectInternet::HasInstance()) CheckConnectInternet::Instance()->SetCanCheck(true);
    vel::Time::SetTimeScale(1);
}

void ConnectFrame::OnDestroy() { Release(); }
