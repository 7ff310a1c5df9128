#pragma once
// Skin: which picture each slot shows — a named map from slot index to the
// attachment's picture path (a Resources path).
//
// Skins can be combined: AddSkin copies another skin's attachments over this
// one's, so `Skin mix("Skin"); mix.AddSkin(*a); mix.AddSkin(*b);` shows a's
// pictures except where b has its own.

#include <map>
#include <string>

namespace vel {

class Skin {
  public:
    explicit Skin(std::string name = "Skin") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetAttachment(int slotIndex, std::string picturePath) { attachments_[slotIndex] = std::move(picturePath); }
    // The picture path for a slot; null when this skin has none for it.
    const std::string* GetAttachment(int slotIndex) const {
        auto it = attachments_.find(slotIndex);
        return it == attachments_.end() ? nullptr : &it->second;
    }
    // Copies every attachment of `other` into this skin, replacing same slots.
    void AddSkin(const Skin& other) {
        for (const auto& [slot, path] : other.attachments_) attachments_[slot] = path;
    }
    const std::map<int, std::string>& attachments() const { return attachments_; }

  private:
    std::string name_;
    std::map<int, std::string> attachments_;
};

}  // namespace vel
