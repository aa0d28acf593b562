# The check of the screens that the afternoons reached together runs after them all.
set(test_properties FIXTURES_SETUP MonkeyAfternoons)
