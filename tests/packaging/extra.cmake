# An installation copies the build's resources, into which some dialog tests link their ideas while they run; the two
# take turns.
set(test_properties RESOURCE_LOCK BuildResources)
