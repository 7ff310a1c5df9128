/*
 * Flies a pooled reward icon through a chain of tweens in which each completion starts the next
 * step. The running step is kept in one handle, so a single kill stops the flight wherever it is.
 * The completion callback is moved from closure to closure and runs at the end of the chain, after
 * Retire has put the icon back in its controller's queue.
 */
#include "game/menus/CollectionItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/core/Extentions.h"
#include "game/core/SoundManager.h"
#include "game/menus/CollectionController.h"
#include "game/menus/CollectionPack.h"

void CollectionItem::Show(std::shared_ptr<vel::Sprite> sprite) {
    // The picture is set before the node wakes, so a reused icon does not appear with its former
    // one.
    if (img) img->SetSprite(std::move(sprite));
    node().SetActive(true);
}

void CollectionItem::PlayPop() {
    if (auto* found = SoundManager::IfPresent()) found->PlaySound(audioClip, 1);
}

void CollectionItem::Retire() {
    // Hiding comes first: it triggers OnDisable, which stops the tween, so the icon is at rest
    // when it enters the queue. Without a controller it is only hidden.
    node().SetActive(false);
    if (controller) controller->Enqueue(this);
}

void CollectionItem::Move(CollectionPack* pack, vel::Vec3 start, float delay, float scale,
                          std::function<void()> callback) {
    Extentions::CheckKillTween(tween, false);
    transform().SetPosition(start);
    // Zero width and height keep the icon invisible while it waits for its delay.
    transform().SetLocalScale({0, 0, 1});
    const vel::Ref<CollectionItem> self(this);
    const vel::Ref<CollectionPack> target(pack);
    tween = vel::TweenScale(node(), {scale, scale, 1}, 0.2f)
                .SetDelay(delay)
                .SetEase(vel::Ease::Linear)
                .OnComplete([self, target, delay, callback = std::move(callback)]() mutable {
                    if (!self) return;
                    self->PlayPop();
                    self->tween =
                        vel::Engine::Get()
                            .tweens()
                            .DelayedCall(delay,
                                         [self, target, callback = std::move(callback)]() mutable {
                                             if (!self) return;
                                             // The counter's position is read when the flight
                                             // starts, not when Move is called, so a counter that
                                             // has moved meanwhile is still hit. If it has gone,
                                             // the icon stays in place for the flight time and
                                             // then finishes as usual.
                                             const vel::Vec3 end =
                                                 target ? target->transform().position() : self->transform().position();
                                             self->tween =
                                                 vel::TweenPosition(self->node(), end, self->timeTarget)
                                                     .SetEase(vel::Ease::InBack)
                                                     .OnComplete([self, target, callback = std::move(callback)] {
                                                         if (!self) return;
                                                         // The icon is back in the queue before the callback
                                                         // runs, so a callback that starts another collection
                                                         // can already reuse it.
                                                         self->Retire();
                                                         // The counter runs the callback after its bump.
                                                         // Without a counter it runs here, so the completion
                                                         // action is not lost with it.
                                                         if (target)
                                                             target->DoAction(callback);
                                                         else if (callback)
                                                             callback();
                                                     });
                                         })
                            .SetUnscaled()
                            .SetTarget(self->node());
                });
}

// There is no delay in this form: with timeTarget 0.6 the callback runs after 0.2 + 0.6 + 0.1 =
// 0.9 s.
void CollectionItem::Move(vel::Vec3 start, vel::Vec3 end, float size, std::function<void()> callback) {
    Extentions::CheckKillTween(tween, false);
    transform().SetPosition(start);
    transform().SetLocalScale({0, 0, 1});
    const vel::Ref<CollectionItem> self(this);
    tween = vel::TweenScale(node(), {size, size, 1}, 0.2f)
                .SetEase(vel::Ease::Linear)
                .OnComplete([self, end, callback = std::move(callback)]() mutable {
                    if (!self) return;
                    self->PlayPop();
                    self->tween = vel::TweenPosition(self->node(), end, self->timeTarget)
                                      .SetEase(vel::Ease::InBack)
                                      .OnComplete([self, callback = std::move(callback)]() mutable {
                                          if (!self) return;
                                          // The last pulse goes to a fixed 1.2 and not to a
                                          // multiple of size, so an icon flown at size 2 shrinks
                                          // here.
                                          self->tween = vel::TweenScale(self->node(), {1.2f, 1.2f, 1}, 0.1f)
                                                            .OnComplete([self, callback = std::move(callback)] {
                                                                if (!self) return;
                                                                self->transform().SetLocalScale(vel::Vec3::One());
                                                                self->Retire();
                                                                if (callback) callback();
                                                            });
                                      });
                });
}

// Also reached from Retire through SetActive(false), when the flight is already at its end.
void CollectionItem::OnDisable() { Extentions::CheckKillTween(tween, false); }
