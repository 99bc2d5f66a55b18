// The control file: everything is in the axctrl library, linked whole; its static start-up builds the log binder,
// the application object and the two class factories.
