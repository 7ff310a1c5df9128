/*
 * Reuses nodes made from templates. Each template's pool keeps one list of nodes handed out and
 * one of nodes waiting, and the static calls look up the pool and pass the work on. Spawned also
 * records the node's instance id against its template, and Recycle follows that record back to the
 * pool. The lists hold refs that turn null when a node is destroyed elsewhere, so readers skip or
 * prune them. Changes to the lists raise the pool's version, which ends a sequence walk already
 * under way.
 */
#include "game/core/PoolManager.h"

#include <algorithm>

#include "game/core/Logs.h"

// --- Pool ---------------------------------------------------------------

PoolManager::Pool::Pool(const vel::Template* prefab_, vel::Node* parent_, int capacity)
    : prefab(prefab_), parent(parent_) {
    // A negative capacity counts as 0; cast directly to size_t it would become a huge number.
    const size_t n = capacity > 0 ? static_cast<size_t>(capacity) : 0;
    spawns.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // Copies made in advance go straight to the waiting list, inactive and without an
        // OnRecycled call.
        vel::Node* copy = MakeCopy(parent_);
        if (!copy) break;
        copy->SetActive(false);
        recycles.emplace_back(copy);
    }
}

vel::Node* PoolManager::Pool::MakeCopy(vel::Node* under) const {
    if (!prefab) return nullptr;
    return vel::Instantiate(*prefab, under);
}

void PoolManager::Pool::Prune() {
    auto dead = [](const vel::Ref<vel::Node>& r) { return !r; };
    const size_t before = spawns.size() + recycles.size();
    std::erase_if(spawns, dead);
    std::erase_if(recycles, dead);
    // The version moves only if a dead ref was removed, so counting a pool with none leaves a
    // running walk intact.
    if (spawns.size() + recycles.size() != before) ++version;
}

int PoolManager::Pool::SpawnedCount() {
    Prune();
    return static_cast<int>(spawns.size());
}

int PoolManager::Pool::RecycledCount() {
    Prune();
    return static_cast<int>(recycles.size());
}

vel::Node* PoolManager::Pool::Spawn() {
    ++version;
    vel::Node* node = nullptr;
    // Takes the node that has waited longest. With a dead ref, A and B waiting, the dead one is
    // dropped, A is used and B stays.
    while (!node && !recycles.empty()) {
        node = recycles.front().Get();  // null: destroyed while it waited
        recycles.pop_front();
    }
    // A new copy starts without a parent, while a reused node is still where it waited, normally
    // under the pool's parent.
    if (!node) node = MakeCopy(nullptr);
    if (!node) return nullptr;
    node->SetActive(true);
    spawns.emplace_back(node);
    // Called last, so OnSpawned finds its node active and already in the spawned list.
    for (IPoolable* p : node->GetComponents<IPoolable>()) p->OnSpawned();
    return node;
}

// Any target is deactivated and moved home, but only one found in the spawned list joins the
// waiting list and gets OnRecycled. That keeps a node from being queued twice.
void PoolManager::Pool::Recycle(vel::Node* target) {
    if (!target) return;
    ++version;
    target->SetActive(false);
    if (vel::Node* home = parent.Get(); home && target->parent() != home) target->SetParent(home);
    auto it =
        std::find_if(spawns.begin(), spawns.end(), [&](const vel::Ref<vel::Node>& r) { return r.Get() == target; });
    if (it == spawns.end()) return;
    spawns.erase(it);
    // Queued before the callbacks, so an OnRecycled that spawns from this pool can receive this
    // same node.
    recycles.emplace_back(target);
    for (IPoolable* p : target->GetComponents<IPoolable>()) p->OnRecycled();
}

void PoolManager::Pool::DestroyAll() {
    ++version;
    for (auto& r : spawns) vel::Destroy(r.Get());
    for (auto& r : recycles) vel::Destroy(r.Get());
    spawns.clear();
    recycles.clear();
}

bool PoolManager::Pool::IsSpawned(const vel::Node* target) const {
    return std::any_of(spawns.begin(), spawns.end(), [&](const vel::Ref<vel::Node>& r) { return r.Get() == target; });
}

bool PoolManager::Pool::IsWaiting(const vel::Node* target) const {
    return std::any_of(recycles.begin(), recycles.end(),
                       [&](const vel::Ref<vel::Node>& r) { return r.Get() == target; });
}

// Ids come from the refs without looking at the nodes, so entries whose node has been destroyed
// are included.
std::vector<vel::InstanceId> PoolManager::Pool::AllIds() const {
    std::vector<vel::InstanceId> ids;
    for (auto& r : spawns) ids.push_back(r.Id());
    for (auto& r : recycles) ids.push_back(r.Id());
    return ids;
}

// --- Sequence -------------------------------------------------------------

PoolManager::Sequence::iterator::iterator(std::shared_ptr<Pool> pool, bool spawned, bool recycled)
    : pool_(std::move(pool)), spawned_(spawned), recycled_(recycled), version_(pool_->version) {
    phase_ = spawned_ ? 0 : 1;
    Advance();
}

PoolManager::Sequence::iterator& PoolManager::Sequence::iterator::operator++() {
    if (current_) Advance();
    return *this;
}

// Phase 0 reads the spawned list, phase 1 the waiting list, and phase 2 is the end. With A and a
// dead ref spawned, B waiting and both lists wanted, the walk gives A, then B, then stops.
void PoolManager::Sequence::iterator::Advance() {
    current_ = nullptr;
    if (!pool_) return;
    // Checked before index_ is used, because a changed list may have shrunk or shifted under it.
    if (pool_->version != version_) {
        Logs::LogError("PoolManager - the pool changed while one of its sequences was read; the walk ends");
        pool_.reset();
        return;
    }
    while (phase_ < 2) {
        if (phase_ == 0) {
            while (index_ < pool_->spawns.size())
                if (vel::Node* n = pool_->spawns[index_++].Get()) {
                    current_ = n;
                    return;
                }
            phase_ = recycled_ ? 1 : 2;
            index_ = 0;
        } else {
            while (index_ < pool_->recycles.size())
                if (vel::Node* n = pool_->recycles[index_++].Get()) {
                    current_ = n;
                    return;
                }
            phase_ = 2;
        }
    }
    pool_.reset();
}

// Collect first when the loop body will spawn or recycle, since that would cut a direct walk
// short. The pointers are plain and do not notice a node being destroyed.
std::vector<vel::Node*> PoolManager::Sequence::ToList() const {
    std::vector<vel::Node*> out;
    for (vel::Node* n : *this) out.push_back(n);
    return out;
}

// --- PoolManager ----------------------------------------------------------

std::shared_ptr<PoolManager::Pool> PoolManager::PoolOf(const vel::Template* prefab) {
    PoolManager* m = Instance();
    if (!m || !prefab) return nullptr;
    auto it = m->pools.find(prefab);
    return it == m->pools.end() ? nullptr : it->second;
}

void PoolManager::CreatePool(const vel::Template* prefab, int capacity) {
    PoolManager* m = Instance();
    // An existing pool is left as it is, even when another capacity is asked for.
    if (!m || !prefab || m->pools.count(prefab)) return;
    m->pools[prefab] = std::make_shared<Pool>(prefab, &m->node(), capacity);
}

// Removes the pool itself, so IsPooled turns false; Destroy below empties the pool but keeps it
// registered for later spawns.
void PoolManager::DestroyPool(const vel::Template* prefab) {
    PoolManager* m = Instance();
    if (!m || !prefab) return;
    auto it = m->pools.find(prefab);
    if (it == m->pools.end()) return;
    std::shared_ptr<Pool> pool = it->second;
    pool->DestroyAll();
    m->pools.erase(it);
}

void PoolManager::Destroy(const vel::Template* prefab) {
    PoolManager* m = Instance();
    if (!m || !prefab) return;
    auto it = m->pools.find(prefab);
    if (it == m->pools.end()) return;
    // The ids must be read before DestroyAll, which clears the lists they come from.
    for (vel::InstanceId id : it->second->AllIds()) m->prefabs.erase(id.Value());
    it->second->DestroyAll();
}

bool PoolManager::IsPooled(const vel::Template* prefab) { return PoolOf(prefab) != nullptr; }

// True for a node handed out by Spawned and not yet taken back; one waiting in its pool is not
// tracked.
bool PoolManager::IsPooling(const vel::Node* target) {
    PoolManager* m = Instance();
    if (!m || !target || !target->IsAlive()) return false;
    return m->prefabs.count(target->GetInstanceId().Value()) > 0;
}

const vel::Template* PoolManager::GetPrefab(const vel::Node* target) {
    PoolManager* m = Instance();
    if (!m || !target) return nullptr;
    auto it = m->prefabs.find(target->GetInstanceId().Value());
    return it == m->prefabs.end() ? nullptr : it->second;
}

int PoolManager::GetSpawnedCount(const vel::Template* prefab) {
    auto pool = PoolOf(prefab);
    return pool ? pool->SpawnedCount() : 0;
}

int PoolManager::GetRecycledCount(const vel::Template* prefab) {
    auto pool = PoolOf(prefab);
    return pool ? pool->RecycledCount() : 0;
}

int PoolManager::GetTotalCount(const vel::Template* prefab) {
    auto pool = PoolOf(prefab);
    return pool ? pool->ToltalCount() : 0;
}

PoolManager::Sequence PoolManager::GetAllSpawned(const vel::Template* prefab) { return {PoolOf(prefab), true, false}; }
PoolManager::Sequence PoolManager::GetAllRecycled(const vel::Template* prefab) { return {PoolOf(prefab), false, true}; }
PoolManager::Sequence PoolManager::GetAllPooling(const vel::Template* prefab) { return {PoolOf(prefab), true, true}; }

vel::Node* PoolManager::Spawned(const vel::Template* prefab, bool autoPool) {
    PoolManager* m = Instance();
    if (!m || !prefab) return nullptr;
    // The first such spawn makes four copies and hands one out, leaving three waiting.
    if (autoPool && !m->pools.count(prefab)) CreatePool(prefab, 4);
    auto it = m->pools.find(prefab);
    // Reached only with autoPool false and no pool. The node is not tracked, so Recycle will
    // destroy it; an existing pool is used whatever autoPool says.
    if (it == m->pools.end()) return vel::Instantiate(*prefab, nullptr);
    std::shared_ptr<Pool> pool = it->second;  // an OnSpawned may tear the pool down
    vel::Node* node = pool->Spawn();
    if (node) m->prefabs[node->GetInstanceId().Value()] = prefab;
    return node;
}

void PoolManager::Recycle(vel::Node* target) {
    if (!target || !target->IsAlive()) return;
    PoolManager* m = Instance();
    if (!m) return;  // no manager: like every operation, nothing happens
    {
        const uint64_t id = target->GetInstanceId().Value();
        auto entry = m->prefabs.find(id);
        if (entry != m->prefabs.end()) {
            // A tracked node whose pool has been removed falls through and is destroyed at the
            // end.
            auto pool = m->pools.find(entry->second);
            if (pool != m->pools.end()) {
                // Holds the pool through the callbacks, as an OnRecycled may remove it from the
                // map. The record is later erased by id, not through entry, which such a callback
                // could have invalidated.
                std::shared_ptr<Pool> keep = pool->second;
                keep->Recycle(target);
                // Forgotten only after the pool took it back, so OnRecycled still
                // sees it tracked; kept when an OnRecycled spawned it straight out again.
                if (!keep->IsSpawned(target)) m->prefabs.erase(id);
                return;
            }
        }
        // Recycled twice: it already waits in its pool.
        for (auto& [prefab, pool] : m->pools)
            if (pool->IsWaiting(target)) return;
    }
    Logs::Log("PoolManager - Recycle - " + target->name() + " is not pooled; destroyed");
    vel::Destroy(target);
}
