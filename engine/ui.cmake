# The UI toolkit: canvases, rect layout, widgets, layouts, scroll views, events.
velumbra_library(vel_ui DIRS ui DEPS vel_world)
