#include "game/photo/LoadImage.h"

#include "engine/core/Node.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/TextureLoader.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/UINativeAdView.h"
#include "game/core/Logs.h"
#include "game/photo/CollectionImg.h"
#include "game/photo/SaveImage.h"

LoadImage* LoadImage::Setup() {
    if (_instance) return _instance.Get();
    const vel::Template* t = vel::Resources::LoadTemplate(kTemplatePath);
    if (!t) {
        Logs::LogError(std::string("LoadImage - Setup - no template ") + kTemplatePath);
        return nullptr;
    }
    LoadImage* box = vel::Instantiate<LoadImage>(*t);
    if (!box) {
        Logs::LogError(std::string("LoadImage - Setup - ") + kTemplatePath + " builds no LoadImage");
        return nullptr;
    }
    _instance = box;
    box->Init();
    return box;
}

void LoadImage::Init() {
    if (close) {
        const vel::Ref<LoadImage> self(this);
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    saveImage = SaveImage::Instance();
    for (auto& slot : native)
        if (slot) slot->Show(true);
    SaveImage* store = saveImage.Get();
    const size_t paths = store ? store->stringList.size() : 0;
    Logs::Log("cout: " + std::to_string(paths));
    Logs::Log("cout: " + std::to_string(store ? store->stringBg.size() : 0));
    for (size_t i = 0; i < paths; ++i) {
        savedImagePath = store->stringList[i];
        LoadImagegame(static_cast<int>(i));
    }
}

void LoadImage::LoadImagegame(int id) {
    if (savedImagePath.empty()) return;
    if (!rawImage || !tfSpawm) {
        Logs::LogError("LoadImage - LoadImagegame - the cell template or its parent is not set");
        return;
    }
    if (auto* loader = vel::Engine::Get().Service<vel::TextureLoader>()) {
        vel::Node* cell = MakeCell(id);
        if (!cell) return;
        cell->SetActive(false);
        const vel::Ref<LoadImage> self(this);
        const vel::Ref<vel::Node> placeholder(cell);
        const std::string path = savedImagePath;
        loads_.push_back(loader->Load(path, kMaxPictureSize, [self, placeholder, path](const vel::TextureLoad& load) {
            if (!self || !placeholder) return;
            if (!load.ok()) {
                Logs::LogWarning("Không thể tải ảnh từ đường dẫn: " + vel::PathForLog(path));
                vel::Destroy(placeholder.Get());
                return;
            }
            self->ShowPicture(placeholder.Get(), load.texture());
            placeholder->SetActive(true);
        }));
        return;
    }
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    std::shared_ptr<vel::Texture> texture =
        platform ? platform->gallery().LoadTextureAtPath(savedImagePath, kMaxPictureSize) : nullptr;
    if (!texture) {
        Logs::LogWarning("Không thể tải ảnh từ đường dẫn: " + vel::PathForLog(savedImagePath));
        return;
    }
    if (vel::Node* cell = MakeCell(id)) ShowPicture(cell, texture);
}

vel::Node* LoadImage::MakeCell(int id) {
    vel::Node* cell = vel::Instantiate(*rawImage, tfSpawm.Get());
    if (!cell) return nullptr;
    cell->transform().SetLocalPosition({0, 0, 0});
    cell->transform().SetLocalRotation(0);
    cell->SetAsLastSibling();
    if (auto* img = cell->GetComponent<CollectionImg>()) img->loadimg(id, saveImage.Get());
    return cell;
}

void LoadImage::ShowPicture(vel::Node* cell, const std::shared_ptr<vel::Texture>& texture) {
    auto* img = cell->GetComponent<CollectionImg>();
    if (auto* picture = cell->GetComponentInChildren<vel::ui::RawImage>(true)) {
        picture->SetTexture(texture);
        picture->SetNativeSize();
        picture->rectTransform().SetAnchoredPosition({0, 0});
        if (img && img->frame) {
            const vel::Vec2 size = picture->rectTransform().sizeDelta();
            img->frame->SetSizeDelta({size.x + 2 * img->frameMargin, size.y + 2 * img->frameMargin});
        }
    }
    Logs::Log("Ảnh đã được tải và hiển thị thành công.");
}

int LoadImage::PendingLoads() const {
    int pending = 0;
    for (const auto& load : loads_) pending += load && !load->done();
    return pending;
}

void LoadImage::showNative() {
    if (uinative) uinative->Show(true);
}

void LoadImage::OnDestroy() {
    BaseBox::OnDestroy();
    if (_instance.Get() == this) _instance.Reset();
}
