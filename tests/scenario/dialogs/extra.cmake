add_dependencies(${target} CrayoniaPdf)
# Some of these tests link their ideas into the build's resources while they run, and an installation copies those
# resources; the two take turns.
set(test_properties RESOURCE_LOCK BuildResources)
