#pragma once
// IPoolable: implemented by components of pooled objects that want to know
// when their object is handed out (OnSpawned, after it is activated) and
// taken back (OnRecycled, after it is deactivated and parked under the pool
// manager). Called for every such component of the object's own node, in
// component order.

class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() = 0;
    virtual void OnRecycled() = 0;
};
