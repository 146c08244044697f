// The one source of the target that builds the precompiled GoogleTest header for every test.
