#pragma once
// IEventArgs: the marker base of every event record sent through the
// EventDispatcher by type (EventKey groups the records).

struct IEventArgs {
    virtual ~IEventArgs() = default;
};
