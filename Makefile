# Thin wrapper over CMake. Every target first installs missing dependencies.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
export QT_QPA_PLATFORM ?= offscreen

.PHONY: deps configure build build-stats test run bench screenshots check-asan fuzz clean package

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	@bash scripts/install-deps.sh
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD_DIR)/build.ninja

# The compiler cache counts this build's calls afresh (make build-stats); a build with nothing to
# compile keeps the counts of the one before.
CCACHE_LOG = $(BUILD_DIR)/ccache-stats.log
build: configure
	@if [ -f $(CCACHE_LOG) ]; then mv -f $(CCACHE_LOG) $(CCACHE_LOG).previous; fi
	cmake --build $(BUILD_DIR) -j $(JOBS)
	@if [ ! -s $(CCACHE_LOG) ] && [ -f $(CCACHE_LOG).previous ]; then mv -f $(CCACHE_LOG).previous $(CCACHE_LOG); fi

# What the last build cost: steps, time, precompiled headers, tests, slowest steps, cache hits.
build-stats:
	@bash scripts/build-stats.sh $(BUILD_DIR)

# The package's test (label "package") needs Debian's dpkg-deb and lintian.
PACKAGE_TOOLS = $(and $(shell command -v dpkg-deb),$(shell command -v lintian))
# Tests run two to a core: the longest of them (a commission and an upload over UDP, the demo's main
# job, a commission killed at every step) spend their time in the program's own pauses and in other
# processes' answers, at a few per cent of a core (measured on 2 cores: 9.2 minutes at 4 tests
# against 15.4 at 2, every test passing in both).
TEST_JOBS ?= $(shell echo $$((2 * $(JOBS))))
test: build
	ctest --test-dir $(BUILD_DIR) -j $(TEST_JOBS) --timeout 300 --output-on-failure $(if $(PACKAGE_TOOLS),,-LE '^package$$')

# Each program prints its table and writes Google Benchmark's JSON beside itself (<program>.json),
# so that two runs can be compared (for example with the compare.py of Google Benchmark's tools). The
# run begins and ends with the machine's core count and load; every program runs, and the run fails
# when one of them did (named at the end).
bench: build
	@echo "bench: $$(nproc) cores, load average $$(cut -d' ' -f1-3 /proc/loadavg) at the start"; \
	failed=""; \
	for b in $(BUILD_DIR)/bench/*_bench; do \
	  [ -x "$$b" ] || continue; \
	  "$$b" --benchmark_out="$$b.json" --benchmark_out_format=json || failed="$$failed $$(basename $$b)"; \
	done; \
	echo "bench: $$(nproc) cores, load average $$(cut -d' ' -f1-3 /proc/loadavg) at the end"; \
	if [ -n "$$failed" ]; then echo "bench: failed:$$failed"; exit 1; fi

run: build
	@bash scripts/run-demo.sh $(BUILD_DIR)

# A Debian package of the installed tree (cmake --install): build/lumetra_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The tests that can grab their screens, on a virtual X display; the pictures go to build/screenshots/,
# and the main window's, which the README shows, to docs/ as well.
SCREENSHOT_TESTS ?= DemoTest.TheMainJob*:DemoTest.TheBuildings*:FrameTest.AMenuTitlesAltKey*:PopupMenusTest.TheViewChooses*:SelectControllerTest.EachMode*:PluginHostTest.ToolkitSheet*:BindingWarningDlg.Shows*:RestoreNotice.*:DocumentItemsDlgTest.Starts*:ReferPointsWindow.AddBinds*:AssignIDDlgTest.ThePinPressed*:DeviceStatusDlgTest.TheGridShows*:DeviceStatusDlgTest.CreateNetwork*:OfflineDeviceStatusDlgTest.*:CommissionControllersDlgTest.EachMode*:CommissionControllersDlgTest.ABatch*:CommunicationSettingsDlgTest.OpeningShows*:ComponentVersionDlg.TheBuilds*:ConnectionProgressDlg.*
# Further test programs with screens to grab, as program:filter.
SCREENSHOT_RUNS ?= \
  vn36a_tests:SheetTest.Looks:GeneralPageTest.Opens*:DialPageTest.TheSchedules*:CalibrationScreen.TheNewOffsetGoesToTheProject*:SchedulesPageTest.Looks:ExceptionsPageTest.Looks:TrendsPageTest.Looks:RunTimesPageTest.Looks:BypassLogPageTest.Looks:DateDialogsTest.Looks:ScheduleAssignPageTest.Looks:RemotePointDlgTest.ListsTheSources*:AlarmsPageTest.Limits*:AlarmsPageTest.TheGeneral*:AlarmsPageTest.AMapped* \
  vn36a_tests:IoPagesTest.Looks \
  vn36a_tests:DlcPageTest.StoredLoads*:DlcShedDialogTest.Removing*:StartStopLoopsPageTest.SchedulesAndLoads*:LogicFunctionsPageTest.Operations* \
  vn36a_tests:ControlLoopsPageTest.TheLoopsShowAsStored*:ControlLoopsPageTest.TheInputOutputDialog*:TestScreen.SetSendsTheMode*:TestScreen.StartStopLoopsShow* \
  vn36a_tests:LoopDialogsTest.* \
  monitoring_tests:MonitorSheet.Looks:ModelPages.Looks:K2410Pages.*:K2410SetpointPage.*:RFSensorPage.*:ErrorLogPage.Follows*:LocalInputPage.*:PlantInputsPage.ShowsThe*:RioIOPage.Shows*:PlantLoopPages.*:PlantControlLoopPage.TheThird*:LoopPages.OnlyANamed*:LoopMonitorPages.AStaged*:LoopMonitorPages.AStartStop* \
  alarm_tests:AlarmLogsDlgTest.Lists* \
  airhandler_tests:Pages.Look:CustomWiringPage.Look:ConfigPages.Look:CalibrationScreen.OpeningAndCalibrate*:TestScreen.OpeningShows* \
  remoteio_tests:InputPage.Looks:Pages.Look:TestDialog.ShowsTheLiveValues*:CalibrationDialog.AnUnusedInputAtOpening* \
  k2410_tests:SheetTest.Looks:GeneralPageTest.OkStoresThePageAndTheSharedValues:RemotePointDialogTest.SourcesTheirFreeOutputsAndTheChoice:KeypadPageTest.EmergHeatOnlyWithAHeatPumpAndOkStores:EquipControlPageTest.RulesSpinsClampsAndOk:SetpointsPageTest.ALimitedEntry*:SchedulePageTest.TickingAddingRemovingAndOk:HolidayPageTest.DatesRulesTheUSHolidaysAndOk:DeviceScreensTest.TheDiagnosticLogon \
  m5100_tests:Pages.Look:SchedulePages.Look:CalibrationDlg.Look \
  keypane2_tests:Sheet.Looks:GroupsPage.Looks:GroupsPage.TheWarningLooks:SplashPasswordPages.Looks \
  vn36bconfig_tests:Screens.*:ScheduleScreens.*:AlarmsSheetTest.Summary*:AlarmsSheetTest.ATemperaturePoint* \
  ventrix_tests:OutputPage.Looks:Pages.Look:ConfigPages.Look:UvCalibrationScreen.OpeningAndCalibrate*:UvTestScreen.OpeningShows* \
  Timegrid_tests:ScheduleScreens.* \
  vn36a_e2e_tests:LogsViewerTest.PointsInTheDevicesOrder*:AlarmHistoryTest.OneRead*:LogsViewerTest.EachKind*:LogsViewerTest.Views*:LogsViewerTest.TrendZooms* \
  netgroups_tests:NetworkGroupDlgTest.Screens \
  flasher_tests:FlasherDialogTest.Looks \
  adaptcfg_tests:AdapterDialogTest.Looks \
  fancoil_tests:SheetTest.EveryPageOfEverySheet:CalibrationScreenTest.UnitsCaptionsAndHelp:DiagnosisScreenTest.EachModuleOpens* \
  pluginkit_tests:SensorCalibrationDlgTest.OpensOnTheFirstRow*:UnitsDlgTest.ListsTheMeasures* \
  drives_tests:DriveScreensTest.Looks:DiagnosticsDialogTest.ResetAsks* \
  flowbox_tests:Exports.Look:Pages.Look:ControlParaPage.Look:FlowPickupPage.Look:FlowLinearisationDlgTest.Look:DeviceScreens.TheTemperaturePage*:DeviceScreens.TheFlowPage*:DeviceScreens.TheDiagnosis* \
  wavercv_tests:ReceiverDialog.Looks \
  vn36c_tests:Sheet.NinePagesAndCancel*:Unconfigure.*:PointBoxes.TheDigitalPseudoPointDialog:UnitDialogs.*:AnalogInputsPage.EachSensor*:AnalogInputsPage.ShownOnItsOwn*:RemotePointDialog.AFanCoilsField* \
  vn36c_tests:ControlLoopsPage.ALoopWithoutMainSensor*:ControlLoopsPage.ElementsFollow* \
  vn36c_tests:LoopDialogs.*:LoopPointDialogs.*:SequencerDialog.AValueOutOfRange* \
  vn36c_tests:LoopOutputsDialog.* \
  vn36c_tests:OutputPages.AnalogOutputKinds*:OutputPages.BooleanShows*:OutputPages.ADigitalOutputShownOnItsOwn*:DigitalInputsPage.EachKindShows* \
  vn36c_tests:LoopPages.AValueAndAMeasureAreSaved*:LoopPages.TheLoopsOwnOutput* \
  vn36c_tests:MathPage.SquareRootAndEnthalpy*:LogicLoopPage.AStoredLoops* \
  vn36c_tests:LogicBlockDialogs.* \
  vn36c_tests:LogicSummary.Printing* \
  vn36c_e2e_tests:CalibrationInProcess.ADeviceThatFallsSilent*:TestScreenInProcess.ManualOnAControlLoop*
screenshots: build
	@mkdir -p $(BUILD_DIR)/screenshots
	LUMETRA_SCREENSHOT_DIR=$(abspath $(BUILD_DIR))/screenshots QT_QPA_PLATFORM=xcb \
	  xvfb-run -a $(BUILD_DIR)/tests/Lumetra_tests --gtest_filter='$(SCREENSHOT_TESTS)'
	@for run in $(SCREENSHOT_RUNS); do \
	  LUMETRA_SCREENSHOT_DIR=$(abspath $(BUILD_DIR))/screenshots QT_QPA_PLATFORM=xcb \
	    xvfb-run -a $(BUILD_DIR)/tests/$${run%%:*} --gtest_filter="$${run#*:}" || exit 1; \
	done
	cp $(BUILD_DIR)/screenshots/demo-commissioned.png docs/demo-commissioned.png

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build tree.
ASAN_DIR ?= build-asan
check-asan:
	@bash scripts/install-deps.sh
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMETRA_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  ctest --test-dir $(ASAN_DIR) -j $(JOBS) --timeout 900 --output-on-failure

# Every libFuzzer target for FUZZ_SECONDS each (default 60), clang, in its own build tree, which also
# builds every product target (program, libraries, plug-in modules, tools) with that compiler.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
# Empty: every target; else the names to run (FUZZ_TARGETS="nv_codec lon_packets").
FUZZ_TARGETS ?=
# Set: each target also ends after that many inputs (FUZZ_RUNS=1000000 FUZZ_SECONDS=3600).
export FUZZ_RUNS
fuzz:
	@bash scripts/install-deps.sh
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMETRA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	bash scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD_DIR)
