	.file	"halvoria.cpp"
	.text
	.section	.text._ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,"axG",@progbits,_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.type	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, @function
_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv:
.LFB2001:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2001:
	.size	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, .-_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.section	.text._ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE,"axG",@progbits,_ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.type	_ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, @function
_ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE:
.LFB2392:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2392:
	.size	_ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, .-_ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.section	.text._ZN2tk14BaseSoundInput7audioInEPfii,"axG",@progbits,_ZN2tk14BaseSoundInput7audioInEPfii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk14BaseSoundInput7audioInEPfii
	.type	_ZN2tk14BaseSoundInput7audioInEPfii, @function
_ZN2tk14BaseSoundInput7audioInEPfii:
.LFB2393:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2393:
	.size	_ZN2tk14BaseSoundInput7audioInEPfii, .-_ZN2tk14BaseSoundInput7audioInEPfii
	.section	.text._ZN2tk14BaseSoundInput14audioInStartedEv,"axG",@progbits,_ZN2tk14BaseSoundInput14audioInStartedEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk14BaseSoundInput14audioInStartedEv
	.type	_ZN2tk14BaseSoundInput14audioInStartedEv, @function
_ZN2tk14BaseSoundInput14audioInStartedEv:
.LFB2394:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2394:
	.size	_ZN2tk14BaseSoundInput14audioInStartedEv, .-_ZN2tk14BaseSoundInput14audioInStartedEv
	.section	.text._ZN2tk14BaseSoundInput14audioInStoppedEv,"axG",@progbits,_ZN2tk14BaseSoundInput14audioInStoppedEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk14BaseSoundInput14audioInStoppedEv
	.type	_ZN2tk14BaseSoundInput14audioInStoppedEv, @function
_ZN2tk14BaseSoundInput14audioInStoppedEv:
.LFB2395:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2395:
	.size	_ZN2tk14BaseSoundInput14audioInStoppedEv, .-_ZN2tk14BaseSoundInput14audioInStoppedEv
	.section	.text._ZN2tk15BaseSoundOutput8audioOutEPfii,"axG",@progbits,_ZN2tk15BaseSoundOutput8audioOutEPfii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk15BaseSoundOutput8audioOutEPfii
	.type	_ZN2tk15BaseSoundOutput8audioOutEPfii, @function
_ZN2tk15BaseSoundOutput8audioOutEPfii:
.LFB2396:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2396:
	.size	_ZN2tk15BaseSoundOutput8audioOutEPfii, .-_ZN2tk15BaseSoundOutput8audioOutEPfii
	.section	.text._ZN2tk15BaseSoundOutput15audioOutStartedEv,"axG",@progbits,_ZN2tk15BaseSoundOutput15audioOutStartedEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk15BaseSoundOutput15audioOutStartedEv
	.type	_ZN2tk15BaseSoundOutput15audioOutStartedEv, @function
_ZN2tk15BaseSoundOutput15audioOutStartedEv:
.LFB2397:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2397:
	.size	_ZN2tk15BaseSoundOutput15audioOutStartedEv, .-_ZN2tk15BaseSoundOutput15audioOutStartedEv
	.section	.text._ZN2tk15BaseSoundOutput15audioOutStoppedEv,"axG",@progbits,_ZN2tk15BaseSoundOutput15audioOutStoppedEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk15BaseSoundOutput15audioOutStoppedEv
	.type	_ZN2tk15BaseSoundOutput15audioOutStoppedEv, @function
_ZN2tk15BaseSoundOutput15audioOutStoppedEv:
.LFB2398:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2398:
	.size	_ZN2tk15BaseSoundOutput15audioOutStoppedEv, .-_ZN2tk15BaseSoundOutput15audioOutStoppedEv
	.section	.text._ZN2tk7BaseApp10keyPressedEi,"axG",@progbits,_ZN2tk7BaseApp10keyPressedEi,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp10keyPressedEi
	.type	_ZN2tk7BaseApp10keyPressedEi, @function
_ZN2tk7BaseApp10keyPressedEi:
.LFB2403:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2403:
	.size	_ZN2tk7BaseApp10keyPressedEi, .-_ZN2tk7BaseApp10keyPressedEi
	.section	.text._ZN2tk7BaseApp11keyReleasedEi,"axG",@progbits,_ZN2tk7BaseApp11keyReleasedEi,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp11keyReleasedEi
	.type	_ZN2tk7BaseApp11keyReleasedEi, @function
_ZN2tk7BaseApp11keyReleasedEi:
.LFB2404:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2404:
	.size	_ZN2tk7BaseApp11keyReleasedEi, .-_ZN2tk7BaseApp11keyReleasedEi
	.section	.text._ZN2tk7BaseApp10mouseMovedEii,"axG",@progbits,_ZN2tk7BaseApp10mouseMovedEii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp10mouseMovedEii
	.type	_ZN2tk7BaseApp10mouseMovedEii, @function
_ZN2tk7BaseApp10mouseMovedEii:
.LFB2405:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2405:
	.size	_ZN2tk7BaseApp10mouseMovedEii, .-_ZN2tk7BaseApp10mouseMovedEii
	.section	.text._ZN2tk7BaseApp13mouseScrolledEff,"axG",@progbits,_ZN2tk7BaseApp13mouseScrolledEff,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp13mouseScrolledEff
	.type	_ZN2tk7BaseApp13mouseScrolledEff, @function
_ZN2tk7BaseApp13mouseScrolledEff:
.LFB2406:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2406:
	.size	_ZN2tk7BaseApp13mouseScrolledEff, .-_ZN2tk7BaseApp13mouseScrolledEff
	.section	.text._ZN2tk7BaseApp12mouseDraggedEiii,"axG",@progbits,_ZN2tk7BaseApp12mouseDraggedEiii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp12mouseDraggedEiii
	.type	_ZN2tk7BaseApp12mouseDraggedEiii, @function
_ZN2tk7BaseApp12mouseDraggedEiii:
.LFB2407:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2407:
	.size	_ZN2tk7BaseApp12mouseDraggedEiii, .-_ZN2tk7BaseApp12mouseDraggedEiii
	.section	.text._ZN2tk7BaseApp12mousePressedEiii,"axG",@progbits,_ZN2tk7BaseApp12mousePressedEiii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp12mousePressedEiii
	.type	_ZN2tk7BaseApp12mousePressedEiii, @function
_ZN2tk7BaseApp12mousePressedEiii:
.LFB2408:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2408:
	.size	_ZN2tk7BaseApp12mousePressedEiii, .-_ZN2tk7BaseApp12mousePressedEiii
	.section	.text._ZN2tk7BaseApp13mouseReleasedEv,"axG",@progbits,_ZN2tk7BaseApp13mouseReleasedEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp13mouseReleasedEv
	.type	_ZN2tk7BaseApp13mouseReleasedEv, @function
_ZN2tk7BaseApp13mouseReleasedEv:
.LFB2409:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2409:
	.size	_ZN2tk7BaseApp13mouseReleasedEv, .-_ZN2tk7BaseApp13mouseReleasedEv
	.section	.text._ZN2tk7BaseApp13mouseReleasedEiii,"axG",@progbits,_ZN2tk7BaseApp13mouseReleasedEiii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp13mouseReleasedEiii
	.type	_ZN2tk7BaseApp13mouseReleasedEiii, @function
_ZN2tk7BaseApp13mouseReleasedEiii:
.LFB2410:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2410:
	.size	_ZN2tk7BaseApp13mouseReleasedEiii, .-_ZN2tk7BaseApp13mouseReleasedEiii
	.section	.text._ZN2tk7BaseApp13windowResizedEii,"axG",@progbits,_ZN2tk7BaseApp13windowResizedEii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp13windowResizedEii
	.type	_ZN2tk7BaseApp13windowResizedEii, @function
_ZN2tk7BaseApp13windowResizedEii:
.LFB2411:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2411:
	.size	_ZN2tk7BaseApp13windowResizedEii, .-_ZN2tk7BaseApp13windowResizedEii
	.section	.text._ZN2tk7BaseApp11windowMovedEii,"axG",@progbits,_ZN2tk7BaseApp11windowMovedEii,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp11windowMovedEii
	.type	_ZN2tk7BaseApp11windowMovedEii, @function
_ZN2tk7BaseApp11windowMovedEii:
.LFB2412:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2412:
	.size	_ZN2tk7BaseApp11windowMovedEii, .-_ZN2tk7BaseApp11windowMovedEii
	.section	.text._ZN2tk7BaseApp11windowShownEv,"axG",@progbits,_ZN2tk7BaseApp11windowShownEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp11windowShownEv
	.type	_ZN2tk7BaseApp11windowShownEv, @function
_ZN2tk7BaseApp11windowShownEv:
.LFB2413:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2413:
	.size	_ZN2tk7BaseApp11windowShownEv, .-_ZN2tk7BaseApp11windowShownEv
	.section	.text._ZN2tk7BaseApp12windowHiddenEv,"axG",@progbits,_ZN2tk7BaseApp12windowHiddenEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp12windowHiddenEv
	.type	_ZN2tk7BaseApp12windowHiddenEv, @function
_ZN2tk7BaseApp12windowHiddenEv:
.LFB2414:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2414:
	.size	_ZN2tk7BaseApp12windowHiddenEv, .-_ZN2tk7BaseApp12windowHiddenEv
	.section	.text._ZN2tk7BaseApp13windowEnteredEv,"axG",@progbits,_ZN2tk7BaseApp13windowEnteredEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp13windowEnteredEv
	.type	_ZN2tk7BaseApp13windowEnteredEv, @function
_ZN2tk7BaseApp13windowEnteredEv:
.LFB2415:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2415:
	.size	_ZN2tk7BaseApp13windowEnteredEv, .-_ZN2tk7BaseApp13windowEnteredEv
	.section	.text._ZN2tk7BaseApp10windowLeftEv,"axG",@progbits,_ZN2tk7BaseApp10windowLeftEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp10windowLeftEv
	.type	_ZN2tk7BaseApp10windowLeftEv, @function
_ZN2tk7BaseApp10windowLeftEv:
.LFB2416:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2416:
	.size	_ZN2tk7BaseApp10windowLeftEv, .-_ZN2tk7BaseApp10windowLeftEv
	.section	.text._ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE,"axG",@progbits,_ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.type	_ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, @function
_ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE:
.LFB2417:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2417:
	.size	_ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, .-_ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.section	.text._ZN2tk18MultiTouchListener9touchDownEffi,"axG",@progbits,_ZN2tk18MultiTouchListener9touchDownEffi,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener9touchDownEffi
	.type	_ZN2tk18MultiTouchListener9touchDownEffi, @function
_ZN2tk18MultiTouchListener9touchDownEffi:
.LFB3780:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE3780:
	.size	_ZN2tk18MultiTouchListener9touchDownEffi, .-_ZN2tk18MultiTouchListener9touchDownEffi
	.section	.text._ZN2tk18MultiTouchListener10touchMovedEffi,"axG",@progbits,_ZN2tk18MultiTouchListener10touchMovedEffi,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener10touchMovedEffi
	.type	_ZN2tk18MultiTouchListener10touchMovedEffi, @function
_ZN2tk18MultiTouchListener10touchMovedEffi:
.LFB3781:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE3781:
	.size	_ZN2tk18MultiTouchListener10touchMovedEffi, .-_ZN2tk18MultiTouchListener10touchMovedEffi
	.section	.text._ZN2tk18MultiTouchListener7touchUpEffi,"axG",@progbits,_ZN2tk18MultiTouchListener7touchUpEffi,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener7touchUpEffi
	.type	_ZN2tk18MultiTouchListener7touchUpEffi, @function
_ZN2tk18MultiTouchListener7touchUpEffi:
.LFB3782:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE3782:
	.size	_ZN2tk18MultiTouchListener7touchUpEffi, .-_ZN2tk18MultiTouchListener7touchUpEffi
	.section	.text._ZN2tk18MultiTouchListener14touchDoubleTapEffi,"axG",@progbits,_ZN2tk18MultiTouchListener14touchDoubleTapEffi,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener14touchDoubleTapEffi
	.type	_ZN2tk18MultiTouchListener14touchDoubleTapEffi, @function
_ZN2tk18MultiTouchListener14touchDoubleTapEffi:
.LFB3783:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE3783:
	.size	_ZN2tk18MultiTouchListener14touchDoubleTapEffi, .-_ZN2tk18MultiTouchListener14touchDoubleTapEffi
	.section	.text._ZN2tk18MultiTouchListener14touchCancelledEffi,"axG",@progbits,_ZN2tk18MultiTouchListener14touchCancelledEffi,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener14touchCancelledEffi
	.type	_ZN2tk18MultiTouchListener14touchCancelledEffi, @function
_ZN2tk18MultiTouchListener14touchCancelledEffi:
.LFB3784:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE3784:
	.size	_ZN2tk18MultiTouchListener14touchCancelledEffi, .-_ZN2tk18MultiTouchListener14touchCancelledEffi
	.section	.text._ZNKSt5ctypeIcE8do_widenEc,"axG",@progbits,_ZNKSt5ctypeIcE8do_widenEc,comdat
	.align 2
	.p2align 4
	.weak	_ZNKSt5ctypeIcE8do_widenEc
	.type	_ZNKSt5ctypeIcE8do_widenEc, @function
_ZNKSt5ctypeIcE8do_widenEc:
.LFB4080:
	.cfi_startproc
	movl	%esi, %eax
	ret
	.cfi_endproc
.LFE4080:
	.size	_ZNKSt5ctypeIcE8do_widenEc, .-_ZNKSt5ctypeIcE8do_widenEc
	.text
	.align 2
	.p2align 4
	.globl	_ZN8halvoria24deviceOrientationChangedEi
	.type	_ZN8halvoria24deviceOrientationChangedEi, @function
_ZN8halvoria24deviceOrientationChangedEi:
.LFB5949:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE5949:
	.size	_ZN8halvoria24deviceOrientationChangedEi, .-_ZN8halvoria24deviceOrientationChangedEi
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv:
.LFB6210:
	.cfi_startproc
	movq	(%rdi), %rax
	jmp	*8(%rax)
	.cfi_endproc
.LFE6210:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.section	.text._ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv,"axG",@progbits,_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv
	.type	_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv, @function
_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv:
.LFB7346:
	.cfi_startproc
	movq	%rdi, %rax
	ret
	.cfi_endproc
.LFE7346:
	.size	_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv, .-_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv
	.section	.text._ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv,"axG",@progbits,_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv
	.type	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv, @function
_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv:
.LFB7344:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA7344
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rdi, %rbp
	movl	$72, %edi
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
.LEHB0:
	call	_Znwm@PLT
.LEHE0:
	movdqu	16(%rbp), %xmm0
	movq	%rax, %rbx
	leaq	16+_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE(%rip), %rax
	movq	%rax, (%rbx)
	movq	8(%rbp), %rax
	leaq	32(%rbx), %rdi
	movups	%xmm0, 16(%rbx)
	movq	%rax, 8(%rbx)
.LEHB1:
	call	_ZN4Poco5MutexC1Ev@PLT
.LEHE1:
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L36:
	.cfi_restore_state
	movq	%rax, %rbp
.L35:
	movq	%rbx, %rdi
	movl	$72, %esi
	call	_ZdlPvm@PLT
	movq	%rbp, %rdi
.LEHB2:
	call	_Unwind_Resume@PLT
.LEHE2:
	.cfi_endproc
.LFE7344:
	.globl	__gxx_personality_v0
	.section	.gcc_except_table._ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv,"aG",@progbits,_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv,comdat
.LLSDA7344:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE7344-.LLSDACSB7344
.LLSDACSB7344:
	.uleb128 .LEHB0-.LFB7344
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB1-.LFB7344
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L36-.LFB7344
	.uleb128 0
	.uleb128 .LEHB2-.LFB7344
	.uleb128 .LEHE2-.LEHB2
	.uleb128 0
	.uleb128 0
.LLSDACSE7344:
	.section	.text._ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv,"axG",@progbits,_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv,comdat
	.size	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv, .-_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv
	.section	.text._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED2Ev,"axG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED2Ev
	.type	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED2Ev, @function
_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED2Ev:
.LFB6905:
	.cfi_startproc
	leaq	16+_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE(%rip), %rax
	addq	$32, %rdi
	movq	%rax, -32(%rdi)
	jmp	_ZN4Poco5MutexD1Ev@PLT
	.cfi_endproc
.LFE6905:
	.size	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED2Ev, .-_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED2Ev
	.weak	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED1Ev
	.set	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED1Ev,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED2Ev
	.section	.text._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED0Ev,"axG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED0Ev
	.type	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED0Ev, @function
_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED0Ev:
.LFB6907:
	.cfi_startproc
	leaq	16+_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	leaq	32(%rdi), %rdi
	movq	%rax, -32(%rdi)
	call	_ZN4Poco5MutexD1Ev@PLT
	movq	%rbx, %rdi
	movl	$72, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE6907:
	.size	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED0Ev, .-_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED0Ev
	.text
	.align 2
	.p2align 4
	.globl	_ZN8halvoria4exitEv
	.type	_ZN8halvoria4exitEv, @function
_ZN8halvoria4exitEv:
.LFB5945:
	.cfi_startproc
	cmpb	$0, 104(%rdi)
	jne	.L47
	ret
	.p2align 4,,10
	.p2align 3
.L47:
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	call	_Z14savePlayerDataR8halvoria@PLT
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_restore 3
	.cfi_def_cfa_offset 8
	jmp	_Z21savePlayerDataToCloudR8halvoria@PLT
	.cfi_endproc
.LFE5945:
	.size	_ZN8halvoria4exitEv, .-_ZN8halvoria4exitEv
	.section	.text._ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE,"axG",@progbits,_ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE
	.type	_ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE, @function
_ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE:
.LFB3789:
	.cfi_startproc
	movq	(%rdi), %rdx
	leaq	_ZN2tk18MultiTouchListener14touchCancelledEffi(%rip), %rcx
	movq	%rsi, %rax
	movq	48(%rdx), %rdx
	cmpq	%rcx, %rdx
	jne	.L50
	ret
	.p2align 4,,10
	.p2align 3
.L50:
	movl	4(%rsi), %esi
	movss	8(%rax), %xmm0
	movss	12(%rax), %xmm1
	jmp	*%rdx
	.cfi_endproc
.LFE3789:
	.size	_ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE, .-_ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE
	.section	.text._ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE,"axG",@progbits,_ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE
	.type	_ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE, @function
_ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE:
.LFB3788:
	.cfi_startproc
	movq	(%rdi), %rdx
	leaq	_ZN2tk18MultiTouchListener14touchDoubleTapEffi(%rip), %rcx
	movq	%rsi, %rax
	movq	40(%rdx), %rdx
	cmpq	%rcx, %rdx
	jne	.L53
	ret
	.p2align 4,,10
	.p2align 3
.L53:
	movl	4(%rsi), %esi
	movss	8(%rax), %xmm0
	movss	12(%rax), %xmm1
	jmp	*%rdx
	.cfi_endproc
.LFE3788:
	.size	_ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE, .-_ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE
	.section	.text._ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE,"axG",@progbits,_ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE
	.type	_ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE, @function
_ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE:
.LFB3787:
	.cfi_startproc
	movq	(%rdi), %rdx
	leaq	_ZN2tk18MultiTouchListener7touchUpEffi(%rip), %rcx
	movq	%rsi, %rax
	movq	32(%rdx), %rdx
	cmpq	%rcx, %rdx
	jne	.L56
	ret
	.p2align 4,,10
	.p2align 3
.L56:
	movl	4(%rsi), %esi
	movss	8(%rax), %xmm0
	movss	12(%rax), %xmm1
	jmp	*%rdx
	.cfi_endproc
.LFE3787:
	.size	_ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE, .-_ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE
	.section	.text._ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE,"axG",@progbits,_ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE
	.type	_ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE, @function
_ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE:
.LFB3786:
	.cfi_startproc
	movq	(%rdi), %rdx
	leaq	_ZN2tk18MultiTouchListener10touchMovedEffi(%rip), %rcx
	movq	%rsi, %rax
	movq	24(%rdx), %rdx
	cmpq	%rcx, %rdx
	jne	.L59
	ret
	.p2align 4,,10
	.p2align 3
.L59:
	movl	4(%rsi), %esi
	movss	8(%rax), %xmm0
	movss	12(%rax), %xmm1
	jmp	*%rdx
	.cfi_endproc
.LFE3786:
	.size	_ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE, .-_ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE
	.section	.text._ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE,"axG",@progbits,_ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE
	.type	_ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE, @function
_ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE:
.LFB3785:
	.cfi_startproc
	movq	(%rdi), %rdx
	leaq	_ZN2tk18MultiTouchListener9touchDownEffi(%rip), %rcx
	movq	%rsi, %rax
	movq	16(%rdx), %rdx
	cmpq	%rcx, %rdx
	jne	.L62
	ret
	.p2align 4,,10
	.p2align 3
.L62:
	movl	4(%rsi), %esi
	movss	8(%rax), %xmm0
	movss	12(%rax), %xmm1
	jmp	*%rdx
	.cfi_endproc
.LFE3785:
	.size	_ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE, .-_ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"MAMORIES"
	.text
	.align 2
	.p2align 4
	.globl	_ZN8halvoria16gotMemoryWarningEv
	.type	_ZN8halvoria16gotMemoryWarningEv, @function
_ZN8halvoria16gotMemoryWarningEv:
.LFB5948:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	leaq	_ZSt4cout(%rip), %rbp
	movl	$8, %edx
	leaq	.LC0(%rip), %rsi
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rbp, %rdi
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	_ZSt4cout(%rip), %rax
	movq	-24(%rax), %rax
	movq	240(%rbp,%rax), %rbx
	testq	%rbx, %rbx
	je	.L69
	cmpb	$0, 56(%rbx)
	je	.L65
	movsbl	67(%rbx), %esi
.L66:
	movq	%rbp, %rdi
	call	_ZNSo3putEc@PLT
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	movq	%rax, %rdi
	popq	%rbp
	.cfi_def_cfa_offset 8
	jmp	_ZNSo5flushEv@PLT
	.p2align 4,,10
	.p2align 3
.L65:
	.cfi_restore_state
	movq	%rbx, %rdi
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	(%rbx), %rax
	movl	$10, %esi
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L66
	movq	%rbx, %rdi
	call	*%rax
	movsbl	%al, %esi
	jmp	.L66
.L69:
	call	_ZSt16__throw_bad_castv@PLT
	.cfi_endproc
.LFE5948:
	.size	_ZN8halvoria16gotMemoryWarningEv, .-_ZN8halvoria16gotMemoryWarningEv
	.set	.LTHUNK20,_ZN8halvoria16gotMemoryWarningEv
	.p2align 4
	.globl	_ZThn32_N8halvoria16gotMemoryWarningEv
	.type	_ZThn32_N8halvoria16gotMemoryWarningEv, @function
_ZThn32_N8halvoria16gotMemoryWarningEv:
.LFB7390:
	.cfi_startproc
	subq	$32, %rdi
	jmp	.LTHUNK20
	.cfi_endproc
.LFE7390:
	.size	_ZThn32_N8halvoria16gotMemoryWarningEv, .-_ZThn32_N8halvoria16gotMemoryWarningEv
	.section	.text._ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE,"axG",@progbits,_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE,comdat
	.align 2
	.p2align 4
	.weak	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE
	.type	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE, @function
_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE:
.LFB7343:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	(%rsi), %rax
	leaq	_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv(%rip), %rdx
	movq	%rdi, %rbx
	movq	%rsi, %rdi
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	jne	.L78
.L71:
	xorl	%ecx, %ecx
	leaq	_ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE(%rip), %rdx
	leaq	_ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE(%rip), %rsi
	call	__dynamic_cast@PLT
	testq	%rax, %rax
	je	.L73
	movq	8(%rax), %rcx
	cmpq	%rcx, 8(%rbx)
	je	.L79
.L73:
	xorl	%eax, %eax
.L70:
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L78:
	.cfi_restore_state
	call	*%rax
	movq	%rax, %rdi
	testq	%rax, %rax
	jne	.L71
	xorl	%eax, %eax
	jmp	.L70
	.p2align 4,,10
	.p2align 3
.L79:
	movq	16(%rbx), %rdx
	cmpq	16(%rax), %rdx
	jne	.L73
	movq	24(%rax), %rax
	cmpq	%rax, 24(%rbx)
	sete	%al
	testq	%rdx, %rdx
	popq	%rbx
	.cfi_def_cfa_offset 8
	sete	%dl
	orl	%edx, %eax
	ret
	.cfi_endproc
.LFE7343:
	.size	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE, .-_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE
	.text
	.p2align 4
	.globl	_ZThn32_N8halvoria24deviceOrientationChangedEi
	.type	_ZThn32_N8halvoria24deviceOrientationChangedEi, @function
_ZThn32_N8halvoria24deviceOrientationChangedEi:
.LFB7374:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE7374:
	.size	_ZThn32_N8halvoria24deviceOrientationChangedEi, .-_ZThn32_N8halvoria24deviceOrientationChangedEi
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0:
.LFB7391:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	subq	%rsi, %rdx
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdx, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 48
	movq	%rdx, 8(%rsp)
	cmpq	$15, %rdx
	ja	.L90
	movq	(%rdi), %rdi
	cmpq	$1, %rdx
	jne	.L84
	movzbl	(%rsi), %eax
	movb	%al, (%rdi)
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
.L85:
	movq	%rbx, 8(%rbp)
	movb	$0, (%rdi,%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L84:
	.cfi_restore_state
	testq	%rdx, %rdx
	je	.L85
	jmp	.L83
	.p2align 4,,10
	.p2align 3
.L90:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, 0(%rbp)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbp)
.L83:
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
	jmp	.L85
	.cfi_endproc
.LFE7391:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0
	.align 2
	.p2align 4
	.globl	_ZN8halvoria17setMemberDefaultsEv
	.type	_ZN8halvoria17setMemberDefaultsEv, @function
_ZN8halvoria17setMemberDefaultsEv:
.LFB5911:
	.cfi_startproc
	movq	.LC1(%rip), %rax
	movdqa	.LC2(%rip), %xmm0
	movl	$0x437f0000, 148(%rdi)
	movb	$0, 152(%rdi)
	movq	%rax, 124(%rdi)
	movzwl	.LC3(%rip), %eax
	movups	%xmm0, 108(%rdi)
	movss	.LC8(%rip), %xmm0
	movw	%ax, 1048(%rdi)
	movq	.LC4(%rip), %rax
	movb	$0, 164(%rdi)
	movq	%rax, 136(%rdi)
	movq	.LC6(%rip), %rax
	movl	$0x00000000, 184(%rdi)
	movq	%rax, 156(%rdi)
	movups	%xmm0, 168(%rdi)
	ret
	.cfi_endproc
.LFE5911:
	.size	_ZN8halvoria17setMemberDefaultsEv, .-_ZN8halvoria17setMemberDefaultsEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv:
.LFB6211:
	.cfi_startproc
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rdx
	movq	16(%rax), %rax
	cmpq	%rdx, %rax
	jne	.L99
.L93:
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L94
	movl	12(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rdi)
.L95:
	cmpl	$1, %eax
	je	.L100
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L100:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	movq	24(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L97
	movq	8(%rax), %rax
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L94:
	.cfi_restore_state
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rdi)
	jmp	.L95
	.p2align 4,,10
	.p2align 3
.L99:
	movq	%rdi, 8(%rsp)
	call	*%rax
	movq	8(%rsp), %rdi
	jmp	.L93
	.p2align 4,,10
	.p2align 3
.L97:
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rdx
	.cfi_endproc
.LFE6211:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv:
.LFB1991:
	.cfi_startproc
	movabsq	$4294967297, %rax
	movq	8(%rdi), %rdx
	cmpq	%rax, %rdx
	je	.L114
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L105
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L106:
	cmpl	$1, %eax
	je	.L115
	ret
	.p2align 4,,10
	.p2align 3
.L105:
	leaq	8(%rdi), %rcx
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L106
	.p2align 4,,10
	.p2align 3
.L114:
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L116
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L111
	jmp	*8(%rax)
	.p2align 4,,10
	.p2align 3
.L115:
	jmp	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.p2align 4,,10
	.p2align 3
.L116:
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	movq	(%rdi), %rax
	movq	24(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L104
	movq	8(%rax), %rax
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L111:
	jmp	*%rdx
.L104:
	.cfi_def_cfa_offset 32
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rdx
	.cfi_endproc
.LFE1991:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.text
	.align 2
	.p2align 4
	.globl	_ZN8halvoria9lostFocusEv
	.type	_ZN8halvoria9lostFocusEv, @function
_ZN8halvoria9lostFocusEv:
.LFB5946:
	.cfi_startproc
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	subq	$16, %rsp
	.cfi_def_cfa_offset 64
	cmpb	$0, 104(%rdi)
	jne	.L133
.L118:
	movq	56(%r12), %rbx
	movq	64(%r12), %rbp
	cmpq	%rbx, %rbp
	je	.L117
	.p2align 4,,10
	.p2align 3
.L120:
	movq	%rbx, %rdi
	addq	$16, %rbx
	call	_ZN2tk11SoundPlayer4stopEv@PLT
	cmpq	%rbx, %rbp
	jne	.L120
	movq	56(%r12), %r14
	movq	64(%r12), %rbp
	cmpq	%r14, %rbp
	je	.L117
	movabsq	$4294967297, %r13
	movq	%r14, %rbx
	jmp	.L129
	.p2align 4,,10
	.p2align 3
.L137:
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
	cmpl	$1, %eax
	je	.L134
.L122:
	addq	$16, %rbx
	cmpq	%rbp, %rbx
	je	.L135
.L129:
	movq	8(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L122
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	cmpq	%r13, %rax
	je	.L136
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L137
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	cmpl	$1, %eax
	jne	.L122
.L134:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	addq	$16, %rbx
	cmpq	%rbp, %rbx
	jne	.L129
	.p2align 4,,10
	.p2align 3
.L135:
	movq	%r14, 64(%r12)
.L117:
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L136:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L138
.L124:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L125
	call	*8(%rax)
	jmp	.L122
	.p2align 4,,10
	.p2align 3
.L133:
	call	_Z14savePlayerDataR8halvoria@PLT
	movq	%r12, %rdi
	call	_Z21savePlayerDataToCloudR8halvoria@PLT
	jmp	.L118
	.p2align 4,,10
	.p2align 3
.L125:
	call	*%rdx
	jmp	.L122
	.p2align 4,,10
	.p2align 3
.L138:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L124
	.cfi_endproc
.LFE5946:
	.size	_ZN8halvoria9lostFocusEv, .-_ZN8halvoria9lostFocusEv
	.set	.LTHUNK18,_ZN8halvoria9lostFocusEv
	.p2align 4
	.globl	_ZThn32_N8halvoria9lostFocusEv
	.type	_ZThn32_N8halvoria9lostFocusEv, @function
_ZThn32_N8halvoria9lostFocusEv:
.LFB7394:
	.cfi_startproc
	subq	$32, %rdi
	jmp	.LTHUNK18
	.cfi_endproc
.LFE7394:
	.size	_ZThn32_N8halvoria9lostFocusEv, .-_ZThn32_N8halvoria9lostFocusEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoriaD2Ev
	.type	_ZN8halvoriaD2Ev, @function
_ZN8halvoriaD2Ev:
.LFB5904:
	.cfi_startproc
	leaq	296+_ZTV8halvoria(%rip), %rax
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	leaq	-280(%rax), %rcx
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	movq	%rax, %xmm1
	subq	$-128, %rax
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movq	%rcx, %xmm0
	addq	$336, %rcx
	movq	%rax, %xmm2
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	punpcklqdq	%xmm1, %xmm0
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	leaq	1072(%rbp), %rax
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	movups	%xmm0, (%rdi)
	movq	%rcx, %xmm0
	punpcklqdq	%xmm2, %xmm0
	movups	%xmm0, 32(%rdi)
	movq	1056(%rdi), %rdi
	cmpq	%rax, %rdi
	je	.L140
	movq	1072(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L140:
	leaq	1000(%rbp), %rdi
	leaq	16+_ZTV13LinearTexture(%rip), %rbx
	call	_ZN2tk12TrueTypeFontD1Ev@PLT
	leaq	952(%rbp), %rdi
	call	_ZN2tk12TrueTypeFontD1Ev@PLT
	leaq	904(%rbp), %rdi
	call	_ZN2tk12TrueTypeFontD1Ev@PLT
	leaq	856(%rbp), %rdi
	call	_ZN2tk12TrueTypeFontD1Ev@PLT
	movq	%rbx, 768(%rbp)
	leaq	768(%rbp), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, 688(%rbp)
	leaq	688(%rbp), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, 608(%rbp)
	leaq	608(%rbp), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, 528(%rbp)
	leaq	528(%rbp), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, 448(%rbp)
	leaq	448(%rbp), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, 368(%rbp)
	leaq	368(%rbp), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	344(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L141
	movq	360(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L141:
	movq	320(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L142
	movq	336(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L142:
	movq	304(%rbp), %r12
	movq	296(%rbp), %rbx
	cmpq	%rbx, %r12
	je	.L143
	.p2align 4,,10
	.p2align 3
.L145:
	movq	(%rbx), %rdi
	leaq	16(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L144
	movq	16(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L144:
	addq	$32, %rbx
	cmpq	%rbx, %r12
	jne	.L145
	movq	296(%rbp), %rbx
.L143:
	testq	%rbx, %rbx
	je	.L146
	movq	312(%rbp), %rsi
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	call	_ZdlPvm@PLT
.L146:
	movq	272(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L147
	movq	288(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L147:
	movq	248(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L148
	movq	264(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L148:
	movq	224(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L149
	movq	240(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L149:
	movq	200(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L150
	movq	216(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L150:
	movq	88(%rbp), %r12
	movq	80(%rbp), %rbx
	cmpq	%rbx, %r12
	je	.L151
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %r15
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %r14
	movabsq	$4294967297, %r13
	jmp	.L161
	.p2align 4,,10
	.p2align 3
.L208:
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
	cmpl	$1, %eax
	je	.L205
.L153:
	movq	(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L160
	movq	16(%rbx), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L160:
	addq	$64, %rbx
	cmpq	%rbx, %r12
	je	.L206
.L161:
	movq	48(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L153
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	cmpq	%r13, %rax
	je	.L207
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L208
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	cmpl	$1, %eax
	jne	.L153
.L205:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L153
	.p2align 4,,10
	.p2align 3
.L206:
	movq	80(%rbp), %rbx
.L151:
	testq	%rbx, %rbx
	je	.L162
	movq	96(%rbp), %rsi
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	call	_ZdlPvm@PLT
.L162:
	movq	64(%rbp), %r14
	movq	56(%rbp), %rbx
	cmpq	%rbx, %r14
	je	.L163
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %r13
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %r12
	movabsq	$4294967297, %r15
	jmp	.L172
	.p2align 4,,10
	.p2align 3
.L212:
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
	cmpl	$1, %eax
	je	.L209
.L165:
	addq	$16, %rbx
	cmpq	%rbx, %r14
	je	.L210
.L172:
	movq	8(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L165
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	cmpq	%r15, %rax
	je	.L211
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L212
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	cmpl	$1, %eax
	jne	.L165
.L209:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	addq	$16, %rbx
	cmpq	%rbx, %r14
	jne	.L172
	.p2align 4,,10
	.p2align 3
.L210:
	movq	56(%rbp), %rbx
.L163:
	testq	%rbx, %rbx
	je	.L139
	movq	72(%rbp), %rsi
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L207:
	.cfi_restore_state
	movq	(%rdi), %rax
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%r15, %rdx
	jne	.L213
	movq	24(%rax), %rdx
	cmpq	%r14, %rdx
	jne	.L156
.L215:
	call	*8(%rax)
	jmp	.L153
	.p2align 4,,10
	.p2align 3
.L211:
	movq	(%rdi), %rax
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%r13, %rdx
	jne	.L214
.L167:
	movq	24(%rax), %rdx
	cmpq	%r12, %rdx
	jne	.L168
	call	*8(%rax)
	jmp	.L165
	.p2align 4,,10
	.p2align 3
.L139:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L168:
	.cfi_restore_state
	call	*%rdx
	jmp	.L165
	.p2align 4,,10
	.p2align 3
.L213:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	movq	24(%rax), %rdx
	cmpq	%r14, %rdx
	je	.L215
.L156:
	call	*%rdx
	jmp	.L153
	.p2align 4,,10
	.p2align 3
.L214:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L167
	.cfi_endproc
.LFE5904:
	.size	_ZN8halvoriaD2Ev, .-_ZN8halvoriaD2Ev
	.set	.LTHUNK13,_ZN8halvoriaD2Ev
	.p2align 4
	.globl	_ZThn32_N8halvoriaD1Ev
	.type	_ZThn32_N8halvoriaD1Ev, @function
_ZThn32_N8halvoriaD1Ev:
.LFB7395:
	.cfi_startproc
	subq	$32, %rdi
	jmp	.LTHUNK13
	.cfi_endproc
.LFE7395:
	.size	_ZThn32_N8halvoriaD1Ev, .-_ZThn32_N8halvoriaD1Ev
	.set	.LTHUNK14,_ZN8halvoriaD2Ev
	.p2align 4
	.globl	_ZThn8_N8halvoriaD1Ev
	.type	_ZThn8_N8halvoriaD1Ev, @function
_ZThn8_N8halvoriaD1Ev:
.LFB7396:
	.cfi_startproc
	subq	$8, %rdi
	jmp	.LTHUNK14
	.cfi_endproc
.LFE7396:
	.size	_ZThn8_N8halvoriaD1Ev, .-_ZThn8_N8halvoriaD1Ev
	.set	.LTHUNK12,_ZN8halvoriaD2Ev
	.p2align 4
	.globl	_ZThn40_N8halvoriaD1Ev
	.type	_ZThn40_N8halvoriaD1Ev, @function
_ZThn40_N8halvoriaD1Ev:
.LFB7397:
	.cfi_startproc
	subq	$40, %rdi
	jmp	.LTHUNK12
	.cfi_endproc
.LFE7397:
	.size	_ZThn40_N8halvoriaD1Ev, .-_ZThn40_N8halvoriaD1Ev
	.globl	_ZN8halvoriaD1Ev
	.set	_ZN8halvoriaD1Ev,_ZN8halvoriaD2Ev
	.align 2
	.p2align 4
	.globl	_ZN8halvoriaD0Ev
	.type	_ZN8halvoriaD0Ev, @function
_ZN8halvoriaD0Ev:
.LFB5906:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	call	_ZN8halvoriaD1Ev
	movq	%rbx, %rdi
	movl	$1096, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE5906:
	.size	_ZN8halvoriaD0Ev, .-_ZN8halvoriaD0Ev
	.p2align 4
	.globl	_ZThn40_N8halvoriaD0Ev
	.type	_ZThn40_N8halvoriaD0Ev, @function
_ZThn40_N8halvoriaD0Ev:
.LFB7375:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	-40(%rdi), %rbx
	movq	%rbx, %rdi
	call	_ZN8halvoriaD1Ev
	movq	%rbx, %rdi
	movl	$1096, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE7375:
	.size	_ZThn40_N8halvoriaD0Ev, .-_ZThn40_N8halvoriaD0Ev
	.p2align 4
	.globl	_ZThn32_N8halvoriaD0Ev
	.type	_ZThn32_N8halvoriaD0Ev, @function
_ZThn32_N8halvoriaD0Ev:
.LFB7376:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	-32(%rdi), %rbx
	movq	%rbx, %rdi
	call	_ZN8halvoriaD1Ev
	movq	%rbx, %rdi
	movl	$1096, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE7376:
	.size	_ZThn32_N8halvoriaD0Ev, .-_ZThn32_N8halvoriaD0Ev
	.p2align 4
	.globl	_ZThn8_N8halvoriaD0Ev
	.type	_ZThn8_N8halvoriaD0Ev, @function
_ZThn8_N8halvoriaD0Ev:
.LFB7377:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	-8(%rdi), %rbx
	movq	%rbx, %rdi
	call	_ZN8halvoriaD1Ev
	movq	%rbx, %rdi
	movl	$1096, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE7377:
	.size	_ZThn8_N8halvoriaD0Ev, .-_ZThn8_N8halvoriaD0Ev
	.section	.text._ZN2tk5ImageD2Ev,"axG",@progbits,_ZN2tk5ImageD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk5ImageD2Ev
	.type	_ZN2tk5ImageD2Ev, @function
_ZN2tk5ImageD2Ev:
.LFB5933:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 32
	movq	48(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L226
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L235
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L230
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L231:
	cmpl	$1, %eax
	je	.L236
.L226:
	movq	(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L224
	movq	16(%rbx), %rsi
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 16
	popq	%rbx
	.cfi_def_cfa_offset 8
	subq	%rdi, %rsi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L224:
	.cfi_restore_state
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 16
	popq	%rbx
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L235:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L237
.L228:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L229
	call	*8(%rax)
	jmp	.L226
	.p2align 4,,10
	.p2align 3
.L230:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L231
	.p2align 4,,10
	.p2align 3
.L236:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L226
	.p2align 4,,10
	.p2align 3
.L229:
	call	*%rdx
	jmp	.L226
	.p2align 4,,10
	.p2align 3
.L237:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L228
	.cfi_endproc
.LFE5933:
	.size	_ZN2tk5ImageD2Ev, .-_ZN2tk5ImageD2Ev
	.weak	_ZN2tk5ImageD1Ev
	.set	_ZN2tk5ImageD1Ev,_ZN2tk5ImageD2Ev
	.section	.rodata._ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_.str1.8,"aMS",@progbits,1
	.align 8
.LC9:
	.string	"basic_string: construction from null is not valid"
	.section	.text._ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_,"axG",@progbits,_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC5IS3_EEPKcRKS3_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_:
.LFB6277:
	.cfi_startproc
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	leaq	16(%rdi), %r13
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	subq	$24, %rsp
	.cfi_def_cfa_offset 64
	movq	%r13, (%rdi)
	testq	%rsi, %rsi
	je	.L248
	movq	%rdi, %rbx
	movq	%rsi, %rdi
	movq	%rsi, %r12
	call	strlen@PLT
	movq	%rax, 8(%rsp)
	movq	%rax, %rbp
	cmpq	$15, %rax
	ja	.L249
	cmpq	$1, %rax
	jne	.L242
	movzbl	(%r12), %edx
	movb	%dl, 16(%rbx)
.L243:
	movq	%rax, 8(%rbx)
	movb	$0, 0(%r13,%rax)
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L242:
	.cfi_restore_state
	testq	%rax, %rax
	je	.L243
	jmp	.L241
	.p2align 4,,10
	.p2align 3
.L249:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, (%rbx)
	movq	%rax, %r13
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbx)
.L241:
	movq	%r13, %rdi
	movq	%rbp, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rax
	movq	(%rbx), %r13
	jmp	.L243
.L248:
	leaq	.LC9(%rip), %rdi
	call	_ZSt19__throw_logic_errorPKc@PLT
	.cfi_endproc
.LFE6277:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_
	.weak	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
	.set	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_,_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2IS3_EEPKcRKS3_
	.section	.rodata._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv.str1.1,"aMS",@progbits,1
.LC10:
	.string	"cannot lock mutex"
.LC11:
	.string	"cannot unlock mutex"
	.section	.rodata._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv.str1.8,"aMS",@progbits,1
	.align 8
.LC12:
	.string	"/usr/include/Poco/ScopedLock.h"
	.section	.text._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv,"axG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv,comdat
	.align 2
	.p2align 4
	.weak	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv
	.type	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv, @function
_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv:
.LFB7345:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA7345
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	leaq	32(%rdi), %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdi, %rbx
	movq	%rbp, %rdi
	subq	$48, %rsp
	.cfi_def_cfa_offset 80
	call	pthread_mutex_lock@PLT
	testl	%eax, %eax
	jne	.L267
	movq	$0, 8(%rbx)
	movq	%rbp, %rdi
	call	pthread_mutex_unlock@PLT
	testl	%eax, %eax
	jne	.L268
.L250:
	addq	$48, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
.L267:
	.cfi_restore_state
	movl	$56, %edi
	leaq	16(%rsp), %rbp
	call	__cxa_allocate_exception@PLT
	leaq	15(%rsp), %rdx
	leaq	.LC10(%rip), %rsi
	movq	%rbp, %rdi
	movq	%rax, %r12
.LEHB3:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE3:
	xorl	%edx, %edx
	movq	%rbp, %rsi
	movq	%r12, %rdi
.LEHB4:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE4:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%r12, %rdi
.LEHB5:
	call	__cxa_throw@PLT
.LEHE5:
.L268:
	movl	$56, %edi
	leaq	16(%rsp), %rbp
	call	__cxa_allocate_exception@PLT
	leaq	15(%rsp), %rdx
	leaq	.LC11(%rip), %rsi
	movq	%rbp, %rdi
	movq	%rax, %r12
.LEHB6:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE6:
	xorl	%edx, %edx
	movq	%rbp, %rsi
	movq	%r12, %rdi
.LEHB7:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE7:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%r12, %rdi
.LEHB8:
	call	__cxa_throw@PLT
.LEHE8:
.L260:
	movq	%rax, %rbx
	jmp	.L252
.L259:
	movq	%rax, %rbx
	jmp	.L253
.L262:
	movq	%rax, %rbx
	jmp	.L255
.L258:
	movq	%rax, %rdi
	jmp	.L257
.L261:
	movq	%rax, %rbx
	jmp	.L256
.L252:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L253:
	movq	%r12, %rdi
	call	__cxa_free_exception@PLT
	movq	%rbx, %rdi
.LEHB9:
	call	_Unwind_Resume@PLT
.LEHE9:
.L255:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L256:
	movq	%r12, %rdi
	call	__cxa_free_exception@PLT
	movq	%rbx, %rdi
.L257:
	call	__cxa_begin_catch@PLT
	movl	$54, %esi
	leaq	.LC12(%rip), %rdi
	call	_ZN4Poco8Bugcheck10unexpectedEPKci@PLT
	call	__cxa_end_catch@PLT
	jmp	.L250
	.cfi_endproc
.LFE7345:
	.section	.gcc_except_table._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv,"aG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv,comdat
	.align 4
.LLSDA7345:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT7345-.LLSDATTD7345
.LLSDATTD7345:
	.byte	0x1
	.uleb128 .LLSDACSE7345-.LLSDACSB7345
.LLSDACSB7345:
	.uleb128 .LEHB3-.LFB7345
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L259-.LFB7345
	.uleb128 0
	.uleb128 .LEHB4-.LFB7345
	.uleb128 .LEHE4-.LEHB4
	.uleb128 .L260-.LFB7345
	.uleb128 0
	.uleb128 .LEHB5-.LFB7345
	.uleb128 .LEHE5-.LEHB5
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB6-.LFB7345
	.uleb128 .LEHE6-.LEHB6
	.uleb128 .L261-.LFB7345
	.uleb128 0x3
	.uleb128 .LEHB7-.LFB7345
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L262-.LFB7345
	.uleb128 0x3
	.uleb128 .LEHB8-.LFB7345
	.uleb128 .LEHE8-.LEHB8
	.uleb128 .L258-.LFB7345
	.uleb128 0x1
	.uleb128 .LEHB9-.LFB7345
	.uleb128 .LEHE9-.LEHB9
	.uleb128 0
	.uleb128 0
.LLSDACSE7345:
	.byte	0x1
	.byte	0
	.byte	0
	.byte	0x7d
	.align 4
	.long	0

.LLSDATT7345:
	.section	.text._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv,"axG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv,comdat
	.size	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv, .-_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv
	.section	.text._ZN4Poco10ScopedLockINS_9FastMutexEED2Ev,"axG",@progbits,_ZN4Poco10ScopedLockINS_9FastMutexEED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN4Poco10ScopedLockINS_9FastMutexEED2Ev
	.type	_ZN4Poco10ScopedLockINS_9FastMutexEED2Ev, @function
_ZN4Poco10ScopedLockINS_9FastMutexEED2Ev:
.LFB6303:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6303
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	subq	$48, %rsp
	.cfi_def_cfa_offset 80
	movq	(%rdi), %rdi
	call	pthread_mutex_unlock@PLT
	testl	%eax, %eax
	jne	.L281
.L269:
	addq	$48, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
.L281:
	.cfi_restore_state
	movl	$56, %edi
	leaq	16(%rsp), %r12
	call	__cxa_allocate_exception@PLT
	leaq	15(%rsp), %rdx
	leaq	.LC11(%rip), %rsi
	movq	%r12, %rdi
	movq	%rax, %rbp
.LEHB10:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE10:
	xorl	%edx, %edx
	movq	%r12, %rsi
	movq	%rbp, %rdi
.LEHB11:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE11:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%rbp, %rdi
.LEHB12:
	call	__cxa_throw@PLT
.LEHE12:
.L275:
	movq	%rax, %rbx
	jmp	.L272
.L274:
	movq	%rax, %rdi
	jmp	.L273
.L276:
	movq	%rax, %rbx
.L271:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L272:
	movq	%rbp, %rdi
	call	__cxa_free_exception@PLT
	movq	%rbx, %rdi
.L273:
	call	__cxa_begin_catch@PLT
	movl	$54, %esi
	leaq	.LC12(%rip), %rdi
	call	_ZN4Poco8Bugcheck10unexpectedEPKci@PLT
	call	__cxa_end_catch@PLT
	jmp	.L269
	.cfi_endproc
.LFE6303:
	.section	.gcc_except_table._ZN4Poco10ScopedLockINS_9FastMutexEED2Ev,"aG",@progbits,_ZN4Poco10ScopedLockINS_9FastMutexEED5Ev,comdat
	.align 4
.LLSDA6303:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT6303-.LLSDATTD6303
.LLSDATTD6303:
	.byte	0x1
	.uleb128 .LLSDACSE6303-.LLSDACSB6303
.LLSDACSB6303:
	.uleb128 .LEHB10-.LFB6303
	.uleb128 .LEHE10-.LEHB10
	.uleb128 .L275-.LFB6303
	.uleb128 0x3
	.uleb128 .LEHB11-.LFB6303
	.uleb128 .LEHE11-.LEHB11
	.uleb128 .L276-.LFB6303
	.uleb128 0x3
	.uleb128 .LEHB12-.LFB6303
	.uleb128 .LEHE12-.LEHB12
	.uleb128 .L274-.LFB6303
	.uleb128 0x1
.LLSDACSE6303:
	.byte	0x1
	.byte	0
	.byte	0
	.byte	0x7d
	.align 4
	.long	0

.LLSDATT6303:
	.section	.text._ZN4Poco10ScopedLockINS_9FastMutexEED2Ev,"axG",@progbits,_ZN4Poco10ScopedLockINS_9FastMutexEED5Ev,comdat
	.size	_ZN4Poco10ScopedLockINS_9FastMutexEED2Ev, .-_ZN4Poco10ScopedLockINS_9FastMutexEED2Ev
	.weak	_ZN4Poco10ScopedLockINS_9FastMutexEED1Ev
	.set	_ZN4Poco10ScopedLockINS_9FastMutexEED1Ev,_ZN4Poco10ScopedLockINS_9FastMutexEED2Ev
	.section	.text._ZN4Poco10ScopedLockINS_5MutexEED2Ev,"axG",@progbits,_ZN4Poco10ScopedLockINS_5MutexEED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN4Poco10ScopedLockINS_5MutexEED2Ev
	.type	_ZN4Poco10ScopedLockINS_5MutexEED2Ev, @function
_ZN4Poco10ScopedLockINS_5MutexEED2Ev:
.LFB6309:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6309
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	subq	$48, %rsp
	.cfi_def_cfa_offset 80
	movq	(%rdi), %rdi
	call	pthread_mutex_unlock@PLT
	testl	%eax, %eax
	jne	.L294
.L282:
	addq	$48, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
.L294:
	.cfi_restore_state
	movl	$56, %edi
	leaq	16(%rsp), %r12
	call	__cxa_allocate_exception@PLT
	leaq	15(%rsp), %rdx
	leaq	.LC11(%rip), %rsi
	movq	%r12, %rdi
	movq	%rax, %rbp
.LEHB13:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE13:
	xorl	%edx, %edx
	movq	%r12, %rsi
	movq	%rbp, %rdi
.LEHB14:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE14:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%rbp, %rdi
.LEHB15:
	call	__cxa_throw@PLT
.LEHE15:
.L288:
	movq	%rax, %rbx
	jmp	.L285
.L287:
	movq	%rax, %rdi
	jmp	.L286
.L289:
	movq	%rax, %rbx
.L284:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L285:
	movq	%rbp, %rdi
	call	__cxa_free_exception@PLT
	movq	%rbx, %rdi
.L286:
	call	__cxa_begin_catch@PLT
	movl	$54, %esi
	leaq	.LC12(%rip), %rdi
	call	_ZN4Poco8Bugcheck10unexpectedEPKci@PLT
	call	__cxa_end_catch@PLT
	jmp	.L282
	.cfi_endproc
.LFE6309:
	.section	.gcc_except_table._ZN4Poco10ScopedLockINS_5MutexEED2Ev,"aG",@progbits,_ZN4Poco10ScopedLockINS_5MutexEED5Ev,comdat
	.align 4
.LLSDA6309:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT6309-.LLSDATTD6309
.LLSDATTD6309:
	.byte	0x1
	.uleb128 .LLSDACSE6309-.LLSDACSB6309
.LLSDACSB6309:
	.uleb128 .LEHB13-.LFB6309
	.uleb128 .LEHE13-.LEHB13
	.uleb128 .L288-.LFB6309
	.uleb128 0x3
	.uleb128 .LEHB14-.LFB6309
	.uleb128 .LEHE14-.LEHB14
	.uleb128 .L289-.LFB6309
	.uleb128 0x3
	.uleb128 .LEHB15-.LFB6309
	.uleb128 .LEHE15-.LEHB15
	.uleb128 .L287-.LFB6309
	.uleb128 0x1
.LLSDACSE6309:
	.byte	0x1
	.byte	0
	.byte	0
	.byte	0x7d
	.align 4
	.long	0

.LLSDATT6309:
	.section	.text._ZN4Poco10ScopedLockINS_5MutexEED2Ev,"axG",@progbits,_ZN4Poco10ScopedLockINS_5MutexEED5Ev,comdat
	.size	_ZN4Poco10ScopedLockINS_5MutexEED2Ev, .-_ZN4Poco10ScopedLockINS_5MutexEED2Ev
	.weak	_ZN4Poco10ScopedLockINS_5MutexEED1Ev
	.set	_ZN4Poco10ScopedLockINS_5MutexEED1Ev,_ZN4Poco10ScopedLockINS_5MutexEED2Ev
	.section	.text._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_,"axG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_,comdat
	.align 2
	.p2align 4
	.weak	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_
	.type	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_, @function
_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_:
.LFB7342:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA7342
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	movq	%rdx, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	leaq	32(%rdi), %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	movq	%rbp, %rdi
	subq	$56, %rsp
	.cfi_def_cfa_offset 96
	movq	%rbp, 8(%rsp)
	call	pthread_mutex_lock@PLT
	testl	%eax, %eax
	jne	.L320
	movq	8(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L306
	movq	16(%rbx), %rax
	addq	24(%rbx), %rdi
	testb	$1, %al
	jne	.L321
.L300:
	movq	%r12, %rsi
.LEHB16:
	call	*%rax
.LEHE16:
	movl	$1, %ebx
.L299:
	movq	%rbp, %rdi
	call	pthread_mutex_unlock@PLT
	testl	%eax, %eax
	jne	.L322
.L295:
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movl	%ebx, %eax
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L321:
	.cfi_restore_state
	movq	(%rdi), %rdx
	movq	-1(%rdx,%rax), %rax
	jmp	.L300
	.p2align 4,,10
	.p2align 3
.L306:
	xorl	%ebx, %ebx
	jmp	.L299
.L320:
	movl	$56, %edi
	leaq	16(%rsp), %r13
	call	__cxa_allocate_exception@PLT
	leaq	7(%rsp), %rdx
	leaq	.LC10(%rip), %rsi
	movq	%r13, %rdi
	movq	%rax, %rbp
.LEHB17:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE17:
	xorl	%edx, %edx
	movq	%r13, %rsi
	movq	%rbp, %rdi
.LEHB18:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE18:
	movq	%r13, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%rbp, %rdi
.LEHB19:
	call	__cxa_throw@PLT
.LEHE19:
.L322:
	movl	$56, %edi
	leaq	16(%rsp), %r13
	call	__cxa_allocate_exception@PLT
	leaq	7(%rsp), %rdx
	leaq	.LC11(%rip), %rsi
	movq	%r13, %rdi
	movq	%rax, %r12
.LEHB20:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE20:
	xorl	%edx, %edx
	movq	%r13, %rsi
	movq	%r12, %rdi
.LEHB21:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE21:
	movq	%r13, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%r12, %rdi
.LEHB22:
	call	__cxa_throw@PLT
.LEHE22:
.L307:
	movq	%rax, %rbx
	jmp	.L305
.L310:
	movq	%rax, %rdi
	jmp	.L304
.L305:
	leaq	8(%rsp), %rdi
	call	_ZN4Poco10ScopedLockINS_5MutexEED1Ev
	movq	%rbx, %rdi
.LEHB23:
	call	_Unwind_Resume@PLT
.LEHE23:
.L302:
	movq	%r13, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L303:
	movq	%r12, %rdi
	call	__cxa_free_exception@PLT
	movq	%rbp, %rdi
.L304:
	call	__cxa_begin_catch@PLT
	movl	$54, %esi
	leaq	.LC12(%rip), %rdi
	call	_ZN4Poco8Bugcheck10unexpectedEPKci@PLT
	call	__cxa_end_catch@PLT
	jmp	.L295
.L312:
	movq	%rax, %rbp
	jmp	.L302
.L311:
	movq	%rax, %rbp
	jmp	.L303
.L309:
	movq	%rax, %rbx
	jmp	.L297
.L308:
	movq	%rax, %rbx
	jmp	.L298
.L297:
	movq	%r13, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L298:
	movq	%rbp, %rdi
	call	__cxa_free_exception@PLT
	movq	%rbx, %rdi
.LEHB24:
	call	_Unwind_Resume@PLT
.LEHE24:
	.cfi_endproc
.LFE7342:
	.section	.gcc_except_table._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_,"aG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_,comdat
	.align 4
.LLSDA7342:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT7342-.LLSDATTD7342
.LLSDATTD7342:
	.byte	0x1
	.uleb128 .LLSDACSE7342-.LLSDACSB7342
.LLSDACSB7342:
	.uleb128 .LEHB16-.LFB7342
	.uleb128 .LEHE16-.LEHB16
	.uleb128 .L307-.LFB7342
	.uleb128 0
	.uleb128 .LEHB17-.LFB7342
	.uleb128 .LEHE17-.LEHB17
	.uleb128 .L308-.LFB7342
	.uleb128 0
	.uleb128 .LEHB18-.LFB7342
	.uleb128 .LEHE18-.LEHB18
	.uleb128 .L309-.LFB7342
	.uleb128 0
	.uleb128 .LEHB19-.LFB7342
	.uleb128 .LEHE19-.LEHB19
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB20-.LFB7342
	.uleb128 .LEHE20-.LEHB20
	.uleb128 .L311-.LFB7342
	.uleb128 0x3
	.uleb128 .LEHB21-.LFB7342
	.uleb128 .LEHE21-.LEHB21
	.uleb128 .L312-.LFB7342
	.uleb128 0x3
	.uleb128 .LEHB22-.LFB7342
	.uleb128 .LEHE22-.LEHB22
	.uleb128 .L310-.LFB7342
	.uleb128 0x1
	.uleb128 .LEHB23-.LFB7342
	.uleb128 .LEHE23-.LEHB23
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB24-.LFB7342
	.uleb128 .LEHE24-.LEHB24
	.uleb128 0
	.uleb128 0
.LLSDACSE7342:
	.byte	0x1
	.byte	0
	.byte	0
	.byte	0x7d
	.align 4
	.long	0

.LLSDATT7342:
	.section	.text._ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_,"axG",@progbits,_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_,comdat
	.size	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_, .-_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_
	.section	.text._ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED2Ev,"axG",@progbits,_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED2Ev
	.type	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED2Ev, @function
_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED2Ev:
.LFB6382:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	movq	%rdi, %r14
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	movq	8(%rdi), %r13
	movq	(%rdi), %rbx
	cmpq	%rbx, %r13
	je	.L324
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %r12
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rbp
	movabsq	$4294967297, %r15
	jmp	.L333
	.p2align 4,,10
	.p2align 3
.L340:
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
	cmpl	$1, %eax
	je	.L337
.L326:
	addq	$16, %rbx
	cmpq	%rbx, %r13
	je	.L338
.L333:
	movq	8(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L326
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	cmpq	%r15, %rax
	je	.L339
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L340
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	cmpl	$1, %eax
	jne	.L326
.L337:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	addq	$16, %rbx
	cmpq	%rbx, %r13
	jne	.L333
	.p2align 4,,10
	.p2align 3
.L338:
	movq	(%r14), %rbx
.L324:
	testq	%rbx, %rbx
	je	.L323
	movq	16(%r14), %rsi
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L339:
	.cfi_restore_state
	movq	(%rdi), %rax
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%r12, %rdx
	jne	.L341
.L328:
	movq	24(%rax), %rdx
	cmpq	%rbp, %rdx
	jne	.L329
	call	*8(%rax)
	jmp	.L326
	.p2align 4,,10
	.p2align 3
.L323:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L329:
	.cfi_restore_state
	call	*%rdx
	jmp	.L326
	.p2align 4,,10
	.p2align 3
.L341:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L328
	.cfi_endproc
.LFE6382:
	.size	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED2Ev, .-_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED2Ev
	.weak	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED1Ev
	.set	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED1Ev,_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED2Ev
	.section	.text._ZNSt6vectorIN2tk5ImageESaIS1_EED2Ev,"axG",@progbits,_ZNSt6vectorIN2tk5ImageESaIS1_EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorIN2tk5ImageESaIS1_EED2Ev
	.type	_ZNSt6vectorIN2tk5ImageESaIS1_EED2Ev, @function
_ZNSt6vectorIN2tk5ImageESaIS1_EED2Ev:
.LFB6394:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	movq	8(%rdi), %rbp
	movq	(%rdi), %rbx
	cmpq	%rbx, %rbp
	je	.L343
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %r15
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %r14
	movabsq	$4294967297, %r13
	jmp	.L353
	.p2align 4,,10
	.p2align 3
.L363:
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
	cmpl	$1, %eax
	je	.L360
.L345:
	movq	(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L352
	movq	16(%rbx), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L352:
	addq	$64, %rbx
	cmpq	%rbx, %rbp
	je	.L361
.L353:
	movq	48(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L345
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	cmpq	%r13, %rax
	je	.L362
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L363
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	cmpl	$1, %eax
	jne	.L345
.L360:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L345
	.p2align 4,,10
	.p2align 3
.L361:
	movq	(%r12), %rbx
.L343:
	testq	%rbx, %rbx
	je	.L342
	movq	16(%r12), %rsi
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L362:
	.cfi_restore_state
	movq	(%rdi), %rax
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%r15, %rdx
	jne	.L364
.L347:
	movq	24(%rax), %rdx
	cmpq	%r14, %rdx
	jne	.L348
	call	*8(%rax)
	jmp	.L345
	.p2align 4,,10
	.p2align 3
.L342:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L348:
	.cfi_restore_state
	call	*%rdx
	jmp	.L345
	.p2align 4,,10
	.p2align 3
.L364:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L347
	.cfi_endproc
.LFE6394:
	.size	_ZNSt6vectorIN2tk5ImageESaIS1_EED2Ev, .-_ZNSt6vectorIN2tk5ImageESaIS1_EED2Ev
	.weak	_ZNSt6vectorIN2tk5ImageESaIS1_EED1Ev
	.set	_ZNSt6vectorIN2tk5ImageESaIS1_EED1Ev,_ZNSt6vectorIN2tk5ImageESaIS1_EED2Ev
	.section	.text._ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev,"axG",@progbits,_ZNSt12_Vector_baseI6buttonSaIS0_EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev
	.type	_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev, @function
_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev:
.LFB6403:
	.cfi_startproc
	movq	(%rdi), %rax
	testq	%rax, %rax
	je	.L365
	movq	16(%rdi), %rsi
	movq	%rax, %rdi
	subq	%rax, %rsi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L365:
	ret
	.cfi_endproc
.LFE6403:
	.size	_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev, .-_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev
	.weak	_ZNSt12_Vector_baseI6buttonSaIS0_EED1Ev
	.set	_ZNSt12_Vector_baseI6buttonSaIS0_EED1Ev,_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev
	.section	.text._ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev,"axG",@progbits,_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev
	.type	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev, @function
_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev:
.LFB6430:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	8(%rdi), %rbp
	movq	(%rdi), %rbx
	cmpq	%rbx, %rbp
	je	.L368
	.p2align 4,,10
	.p2align 3
.L370:
	movq	(%rbx), %rdi
	leaq	16(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L369
	movq	16(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L369:
	addq	$32, %rbx
	cmpq	%rbx, %rbp
	jne	.L370
	movq	(%r12), %rbx
.L368:
	testq	%rbx, %rbx
	je	.L367
	movq	16(%r12), %rsi
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L367:
	.cfi_restore_state
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE6430:
	.size	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev, .-_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev
	.weak	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev
	.set	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev,_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev
	.section	.text._ZNSt12_Vector_baseIiSaIiEED2Ev,"axG",@progbits,_ZNSt12_Vector_baseIiSaIiEED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt12_Vector_baseIiSaIiEED2Ev
	.type	_ZNSt12_Vector_baseIiSaIiEED2Ev, @function
_ZNSt12_Vector_baseIiSaIiEED2Ev:
.LFB6439:
	.cfi_startproc
	movq	(%rdi), %rax
	testq	%rax, %rax
	je	.L374
	movq	16(%rdi), %rsi
	movq	%rax, %rdi
	subq	%rax, %rsi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L374:
	ret
	.cfi_endproc
.LFE6439:
	.size	_ZNSt12_Vector_baseIiSaIiEED2Ev, .-_ZNSt12_Vector_baseIiSaIiEED2Ev
	.weak	_ZNSt12_Vector_baseIiSaIiEED1Ev
	.set	_ZNSt12_Vector_baseIiSaIiEED1Ev,_ZNSt12_Vector_baseIiSaIiEED2Ev
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB18:
	.text
.LHOTB18:
	.align 2
	.p2align 4
	.globl	_ZN8halvoriaC2Ev
	.type	_ZN8halvoriaC2Ev, @function
_ZN8halvoriaC2Ev:
.LFB5901:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5901
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	leaq	296+_ZTV8halvoria(%rip), %rax
	pxor	%xmm0, %xmm0
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	leaq	-280(%rax), %rcx
	movq	%rax, %xmm1
	leaq	56(%rax), %rsi
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	subq	$-128, %rax
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rax, %xmm2
	leaq	856(%rdi), %r12
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	leaq	16+_ZTV13LinearTexture(%rip), %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 64
	movups	%xmm0, 16(%rdi)
	movq	%rcx, %xmm0
	movq	.LC13(%rip), %rdx
	punpcklqdq	%xmm1, %xmm0
	movq	.LC14(%rip), %rax
	movq	$0, 360(%rdi)
	movups	%xmm0, (%rdi)
	movq	%rsi, %xmm0
	punpcklqdq	%xmm2, %xmm0
	movq	%rdx, 376(%rdi)
	movups	%xmm0, 32(%rdi)
	pxor	%xmm0, %xmm0
	movups	%xmm0, 56(%rdi)
	movups	%xmm0, 72(%rdi)
	movups	%xmm0, 88(%rdi)
	movups	%xmm0, 200(%rdi)
	movups	%xmm0, 216(%rdi)
	movups	%xmm0, 232(%rdi)
	movups	%xmm0, 248(%rdi)
	movups	%xmm0, 264(%rdi)
	movups	%xmm0, 280(%rdi)
	movups	%xmm0, 296(%rdi)
	movups	%xmm0, 312(%rdi)
	movups	%xmm0, 328(%rdi)
	movups	%xmm0, 344(%rdi)
	pxor	%xmm0, %xmm0
	movl	$6408, 384(%rdi)
	movq	%rax, 388(%rdi)
	movq	$0, 412(%rdi)
	movw	$0, 420(%rdi)
	movups	%xmm0, 396(%rdi)
	movq	$0, 424(%rdi)
	movl	$0x00000000, 432(%rdi)
	movw	$0, 436(%rdi)
	movq	%rbp, 368(%rdi)
	movq	$0, 440(%rdi)
	movq	%rdx, 456(%rdi)
	movl	$6408, 464(%rdi)
	movq	%rax, 468(%rdi)
	movq	$0, 492(%rdi)
	movw	$0, 500(%rdi)
	movq	$0, 504(%rdi)
	movl	$0x00000000, 512(%rdi)
	movw	$0, 516(%rdi)
	movq	%rbp, 448(%rdi)
	movq	$0, 520(%rdi)
	movq	%rdx, 536(%rdi)
	movl	$6408, 544(%rdi)
	movq	%rax, 548(%rdi)
	movq	$0, 572(%rdi)
	movw	$0, 580(%rdi)
	movq	$0, 584(%rdi)
	movl	$0x00000000, 592(%rdi)
	movw	$0, 596(%rdi)
	movq	%rbp, 528(%rdi)
	movq	$0, 600(%rdi)
	movq	%rdx, 616(%rdi)
	movl	$6408, 624(%rdi)
	movq	%rax, 628(%rdi)
	movq	$0, 652(%rdi)
	movw	$0, 660(%rdi)
	movups	%xmm0, 476(%rdi)
	movups	%xmm0, 556(%rdi)
	movups	%xmm0, 636(%rdi)
	movq	$0, 664(%rdi)
	movl	$0x00000000, 672(%rdi)
	movw	$0, 676(%rdi)
	movq	%rbp, 608(%rdi)
	movq	$0, 680(%rdi)
	movq	%rdx, 696(%rdi)
	movl	$6408, 704(%rdi)
	movq	%rax, 708(%rdi)
	movq	$0, 732(%rdi)
	movw	$0, 740(%rdi)
	movq	$0, 744(%rdi)
	movl	$0x00000000, 752(%rdi)
	movw	$0, 756(%rdi)
	movq	%rbp, 688(%rdi)
	movq	$0, 760(%rdi)
	movq	%rdx, 776(%rdi)
	movl	$6408, 784(%rdi)
	movq	%rax, 788(%rdi)
	movq	$0, 812(%rdi)
	movw	$0, 820(%rdi)
	movq	$0, 824(%rdi)
	movl	$0x00000000, 832(%rdi)
	movw	$0, 836(%rdi)
	movq	%rbp, 768(%rdi)
	movq	$0, 840(%rdi)
	movups	%xmm0, 716(%rdi)
	movups	%xmm0, 796(%rdi)
	movq	%r12, %rdi
.LEHB25:
	call	_ZN2tk12TrueTypeFontC1Ev@PLT
.LEHE25:
	leaq	904(%rbx), %r13
	movq	%r13, %rdi
.LEHB26:
	call	_ZN2tk12TrueTypeFontC1Ev@PLT
.LEHE26:
	leaq	952(%rbx), %r14
	movq	%r14, %rdi
.LEHB27:
	call	_ZN2tk12TrueTypeFontC1Ev@PLT
.LEHE27:
	leaq	1000(%rbx), %rdi
.LEHB28:
	call	_ZN2tk12TrueTypeFontC1Ev@PLT
.LEHE28:
	leaq	1072(%rbx), %rax
	movb	$0, 1072(%rbx)
	movq	%rax, 1056(%rbx)
	movq	$0, 1064(%rbx)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
.L382:
	.cfi_restore_state
	movq	%rax, %r13
	jmp	.L380
.L385:
	movq	%rax, %r15
	jmp	.L377
.L384:
	movq	%rax, %r15
	jmp	.L378
.L383:
	movq	%rax, %r13
	jmp	.L379
	.section	.gcc_except_table,"a",@progbits
.LLSDA5901:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5901-.LLSDACSB5901
.LLSDACSB5901:
	.uleb128 .LEHB25-.LFB5901
	.uleb128 .LEHE25-.LEHB25
	.uleb128 .L382-.LFB5901
	.uleb128 0
	.uleb128 .LEHB26-.LFB5901
	.uleb128 .LEHE26-.LEHB26
	.uleb128 .L383-.LFB5901
	.uleb128 0
	.uleb128 .LEHB27-.LFB5901
	.uleb128 .LEHE27-.LEHB27
	.uleb128 .L384-.LFB5901
	.uleb128 0
	.uleb128 .LEHB28-.LFB5901
	.uleb128 .LEHE28-.LEHB28
	.uleb128 .L385-.LFB5901
	.uleb128 0
.LLSDACSE5901:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5901
	.type	_ZN8halvoriaC2Ev.cold, @function
_ZN8halvoriaC2Ev.cold:
.LFSB5901:
.L377:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%r14, %rdi
	call	_ZN2tk12TrueTypeFontD1Ev@PLT
.L378:
	movq	%r13, %rdi
	movq	%r15, %r13
	call	_ZN2tk12TrueTypeFontD1Ev@PLT
.L379:
	movq	%r12, %rdi
	call	_ZN2tk12TrueTypeFontD1Ev@PLT
.L380:
	movq	%rbp, 768(%rbx)
	leaq	768(%rbx), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbp, 688(%rbx)
	leaq	688(%rbx), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbp, 608(%rbx)
	leaq	608(%rbx), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbp, 528(%rbx)
	leaq	528(%rbx), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbp, 448(%rbx)
	leaq	448(%rbx), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbp, 368(%rbx)
	leaq	368(%rbx), %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	leaq	344(%rbx), %rdi
	call	_ZNSt12_Vector_baseIiSaIiEED2Ev
	leaq	320(%rbx), %rdi
	call	_ZNSt12_Vector_baseIiSaIiEED2Ev
	leaq	296(%rbx), %rdi
	call	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev
	leaq	272(%rbx), %rdi
	call	_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev
	leaq	248(%rbx), %rdi
	call	_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev
	movq	224(%rbx), %rdi
	movq	240(%rbx), %rsi
	subq	%rdi, %rsi
	testq	%rdi, %rdi
	je	.L381
	call	_ZdlPvm@PLT
.L381:
	leaq	200(%rbx), %rdi
	call	_ZNSt12_Vector_baseI6buttonSaIS0_EED2Ev
	leaq	80(%rbx), %rdi
	call	_ZNSt6vectorIN2tk5ImageESaIS1_EED1Ev
	leaq	56(%rbx), %rdi
	call	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EED1Ev
	movq	%r13, %rdi
.LEHB29:
	call	_Unwind_Resume@PLT
.LEHE29:
	.cfi_endproc
.LFE5901:
	.section	.gcc_except_table
.LLSDAC5901:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5901-.LLSDACSBC5901
.LLSDACSBC5901:
	.uleb128 .LEHB29-.LCOLDB18
	.uleb128 .LEHE29-.LEHB29
	.uleb128 0
	.uleb128 0
.LLSDACSEC5901:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoriaC2Ev, .-_ZN8halvoriaC2Ev
	.section	.text.unlikely
	.size	_ZN8halvoriaC2Ev.cold, .-_ZN8halvoriaC2Ev.cold
.LCOLDE18:
	.text
.LHOTE18:
	.globl	_ZN8halvoriaC1Ev
	.set	_ZN8halvoriaC1Ev,_ZN8halvoriaC2Ev
	.section	.text._ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE,"axG",@progbits,_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE,comdat
	.p2align 4
	.weak	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE
	.type	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE, @function
_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE:
.LFB6720:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6720
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	leaq	16+_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE(%rip), %r14
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	leaq	112(%rbp), %r12
	movq	%rsi, %rbx
	addq	$-128, %rsp
	.cfi_def_cfa_offset 176
	leaq	80(%rsp), %r13
	movq	%r14, 48(%rsp)
	movq	%r13, %rdi
	movq	%rsi, 56(%rsp)
	movq	%rdx, 64(%rsp)
	movq	%rcx, 72(%rsp)
.LEHB30:
	call	_ZN4Poco5MutexC1Ev@PLT
.LEHE30:
	movq	%r12, %rdi
	movq	%r12, 8(%rsp)
	call	pthread_mutex_lock@PLT
	testl	%eax, %eax
	jne	.L417
	testq	%rbx, %rbx
	je	.L396
	movq	(%rbx), %rax
	addq	-16(%rax), %rbx
.L396:
	leaq	48(%rsp), %rdx
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB31:
	call	_ZN2tk10TouchEvent4bindEPKvRKN4Poco16AbstractDelegateINS_14TouchEventArgsEEE@PLT
.LEHE31:
	movq	%r12, %rdi
	call	pthread_mutex_unlock@PLT
	testl	%eax, %eax
	jne	.L418
.L397:
	movq	%r13, %rdi
	movq	%r14, 48(%rsp)
	call	_ZN4Poco5MutexD1Ev@PLT
	subq	$-128, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
.L417:
	.cfi_restore_state
	movl	$56, %edi
	leaq	16(%rsp), %r12
	call	__cxa_allocate_exception@PLT
	leaq	7(%rsp), %rdx
	leaq	.LC10(%rip), %rsi
	movq	%r12, %rdi
	movq	%rax, %rbp
.LEHB32:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE32:
	xorl	%edx, %edx
	movq	%r12, %rsi
	movq	%rbp, %rdi
.LEHB33:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE33:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%rbp, %rdi
.LEHB34:
	call	__cxa_throw@PLT
.LEHE34:
.L418:
	movl	$56, %edi
	leaq	16(%rsp), %r12
	call	__cxa_allocate_exception@PLT
	leaq	7(%rsp), %rdx
	leaq	.LC11(%rip), %rsi
	movq	%r12, %rdi
	movq	%rax, %rbp
.LEHB35:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC1IS3_EEPKcRKS3_
.LEHE35:
	xorl	%edx, %edx
	movq	%r12, %rsi
	movq	%rbp, %rdi
.LEHB36:
	call	_ZN4Poco15SystemExceptionC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE36:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	_ZN4Poco15SystemExceptionD1Ev@GOTPCREL(%rip), %rdx
	leaq	_ZTIN4Poco15SystemExceptionE(%rip), %rsi
	movq	%rbp, %rdi
.LEHB37:
	call	__cxa_throw@PLT
.LEHE37:
.L403:
	movq	%rax, %rbx
	jmp	.L401
.L405:
	movq	%rax, %rbx
	jmp	.L393
.L404:
	movq	%rax, %rbx
	jmp	.L394
.L401:
	leaq	8(%rsp), %rdi
	call	_ZN4Poco10ScopedLockINS_9FastMutexEED1Ev
.L395:
	movq	%r13, %rdi
	movq	%r14, 48(%rsp)
	call	_ZN4Poco5MutexD1Ev@PLT
	movq	%rbx, %rdi
.LEHB38:
	call	_Unwind_Resume@PLT
.LEHE38:
.L393:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L394:
	movq	%rbp, %rdi
	call	__cxa_free_exception@PLT
	jmp	.L395
.L402:
	movq	%rax, %rbx
	jmp	.L395
.L406:
	movq	%rax, %rdi
	jmp	.L400
.L408:
	movq	%rax, %rbx
	jmp	.L398
.L407:
	movq	%rax, %rbx
	jmp	.L399
.L398:
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L399:
	movq	%rbp, %rdi
	call	__cxa_free_exception@PLT
	movq	%rbx, %rdi
.L400:
	call	__cxa_begin_catch@PLT
	movl	$54, %esi
	leaq	.LC12(%rip), %rdi
	call	_ZN4Poco8Bugcheck10unexpectedEPKci@PLT
	call	__cxa_end_catch@PLT
	jmp	.L397
	.cfi_endproc
.LFE6720:
	.section	.gcc_except_table
	.align 4
.LLSDA6720:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT6720-.LLSDATTD6720
.LLSDATTD6720:
	.byte	0x1
	.uleb128 .LLSDACSE6720-.LLSDACSB6720
.LLSDACSB6720:
	.uleb128 .LEHB30-.LFB6720
	.uleb128 .LEHE30-.LEHB30
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB31-.LFB6720
	.uleb128 .LEHE31-.LEHB31
	.uleb128 .L403-.LFB6720
	.uleb128 0
	.uleb128 .LEHB32-.LFB6720
	.uleb128 .LEHE32-.LEHB32
	.uleb128 .L404-.LFB6720
	.uleb128 0
	.uleb128 .LEHB33-.LFB6720
	.uleb128 .LEHE33-.LEHB33
	.uleb128 .L405-.LFB6720
	.uleb128 0
	.uleb128 .LEHB34-.LFB6720
	.uleb128 .LEHE34-.LEHB34
	.uleb128 .L402-.LFB6720
	.uleb128 0
	.uleb128 .LEHB35-.LFB6720
	.uleb128 .LEHE35-.LEHB35
	.uleb128 .L407-.LFB6720
	.uleb128 0x3
	.uleb128 .LEHB36-.LFB6720
	.uleb128 .LEHE36-.LEHB36
	.uleb128 .L408-.LFB6720
	.uleb128 0x3
	.uleb128 .LEHB37-.LFB6720
	.uleb128 .LEHE37-.LEHB37
	.uleb128 .L406-.LFB6720
	.uleb128 0x1
	.uleb128 .LEHB38-.LFB6720
	.uleb128 .LEHE38-.LEHB38
	.uleb128 0
	.uleb128 0
.LLSDACSE6720:
	.byte	0x1
	.byte	0
	.byte	0
	.byte	0x7d
	.align 4
	.long	0

.LLSDATT6720:
	.section	.text._ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE,"axG",@progbits,_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE,comdat
	.size	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE, .-_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE
	.section	.text._ZN2tk19registerTouchEventsI8halvoriaEEvPT_,"axG",@progbits,_ZN2tk19registerTouchEventsI8halvoriaEEvPT_,comdat
	.p2align 4
	.weak	_ZN2tk19registerTouchEventsI8halvoriaEEvPT_
	.type	_ZN2tk19registerTouchEventsI8halvoriaEEvPT_, @function
_ZN2tk19registerTouchEventsI8halvoriaEEvPT_:
.LFB6444:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	call	_ZN2tk6eventsEv@PLT
	movq	%rbp, %rsi
	movl	$241, %edx
	xorl	%ecx, %ecx
	movq	%rax, %rbx
	leaq	600(%rax), %rdi
	call	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	movl	$217, %edx
	xorl	%ecx, %ecx
	call	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE
	movq	%rbp, %rsi
	movl	$225, %edx
	xorl	%ecx, %ecx
	leaq	400(%rbx), %rdi
	call	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE
	movq	%rbp, %rsi
	movl	$233, %edx
	xorl	%ecx, %ecx
	leaq	200(%rbx), %rdi
	call	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	movq	%rbp, %rsi
	xorl	%ecx, %ecx
	leaq	800(%rbx), %rdi
	movl	$249, %edx
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk6detail9bindTouchI8halvoriaEEvRNS_10TouchEventEPT_MS5_FvRNS_14TouchEventArgsEE
	.cfi_endproc
.LFE6444:
	.size	_ZN2tk19registerTouchEventsI8halvoriaEEvPT_, .-_ZN2tk19registerTouchEventsI8halvoriaEEvPT_
	.section	.rodata._ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_.str1.1,"aMS",@progbits,1
.LC19:
	.string	"vector::_M_realloc_insert"
	.section	.text._ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_,"axG",@progbits,_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_
	.type	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_, @function
_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_:
.LFB6725:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6725
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rsi, %rbx
	movabsq	$288230376151711743, %rsi
	subq	$56, %rsp
	.cfi_def_cfa_offset 112
	movq	8(%rdi), %r13
	movq	(%rdi), %rbp
	movq	%r13, %rax
	subq	%rbp, %rax
	sarq	$5, %rax
	cmpq	%rsi, %rax
	je	.L459
	cmpq	%r13, %rbp
	movq	%rdx, %rcx
	movl	$1, %edx
	movq	%rbx, %r15
	cmovne	%rax, %rdx
	movq	%rdi, %r12
	addq	%rdx, %rax
	setc	%dl
	movq	%rax, 8(%rsp)
	subq	%rbp, %r15
	movzbl	%dl, %edx
	testq	%rdx, %rdx
	jne	.L444
	testq	%rax, %rax
	jne	.L460
	xorl	%r14d, %r14d
.L427:
	addq	%r14, %r15
	movq	(%rcx), %rsi
	movq	8(%rcx), %rdx
	leaq	16(%r15), %rax
	movq	%r15, %rdi
	movq	%rax, (%r15)
	addq	%rsi, %rdx
.LEHB39:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0
.LEHE39:
	cmpq	%rbp, %rbx
	je	.L446
	leaq	16(%rbp), %r15
	leaq	16(%rbx), %r8
	movq	%r14, %rcx
	jmp	.L433
	.p2align 4,,10
	.p2align 3
.L429:
	movq	%rdx, (%rcx)
	movq	(%r15), %rdx
	movq	%rdx, 16(%rcx)
.L431:
	addq	$32, %r15
	movq	%rax, 8(%rcx)
	addq	$32, %rcx
	cmpq	%r8, %r15
	je	.L461
.L433:
	leaq	16(%rcx), %rdi
	movq	-8(%r15), %rax
	movq	%rdi, (%rcx)
	movq	-16(%r15), %rdx
	cmpq	%r15, %rdx
	jne	.L429
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L431
	movq	%r15, %rsi
	movq	%r8, 24(%rsp)
	movq	%rcx, 16(%rsp)
	call	memcpy@PLT
	movq	-8(%r15), %rax
	movq	16(%rsp), %rcx
	movq	24(%rsp), %r8
	jmp	.L431
	.p2align 4,,10
	.p2align 3
.L461:
	movq	%rbx, %r10
	subq	%rbp, %r10
	addq	%r14, %r10
.L428:
	addq	$32, %r10
	cmpq	%r13, %rbx
	je	.L434
	leaq	16(%rbx), %r15
	leaq	16(%r13), %r9
	movq	%r10, %rcx
	jmp	.L437
	.p2align 4,,10
	.p2align 3
.L435:
	movq	%rax, (%rcx)
	movq	(%r15), %rax
	movq	%rax, 16(%rcx)
.L436:
	addq	$32, %r15
	movq	%r8, 8(%rcx)
	addq	$32, %rcx
	cmpq	%r9, %r15
	je	.L462
.L437:
	movq	-16(%r15), %rax
	leaq	16(%rcx), %rdi
	movq	-8(%r15), %r8
	movq	%rdi, (%rcx)
	cmpq	%r15, %rax
	jne	.L435
	movq	%r8, %rdx
	addq	$1, %rdx
	je	.L436
	movq	%r15, %rsi
	movq	%r9, 40(%rsp)
	movq	%r10, 32(%rsp)
	movq	%r8, 24(%rsp)
	movq	%rcx, 16(%rsp)
	call	memcpy@PLT
	movq	16(%rsp), %rcx
	movq	24(%rsp), %r8
	movq	32(%rsp), %r10
	movq	40(%rsp), %r9
	jmp	.L436
	.p2align 4,,10
	.p2align 3
.L462:
	subq	%rbx, %r13
	addq	%r13, %r10
.L434:
	testq	%rbp, %rbp
	je	.L438
	movq	16(%r12), %rsi
	movq	%rbp, %rdi
	movq	%r10, 16(%rsp)
	subq	%rbp, %rsi
	call	_ZdlPvm@PLT
	movq	16(%rsp), %r10
.L438:
	movq	8(%rsp), %rax
	movq	%r14, (%r12)
	movq	%r10, 8(%r12)
	salq	$5, %rax
	addq	%r14, %rax
	movq	%rax, 16(%r12)
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L444:
	.cfi_restore_state
	movabsq	$9223372036854775776, %rdi
	movq	%rsi, 8(%rsp)
.L426:
	movq	%rcx, 16(%rsp)
.LEHB40:
	call	_Znwm@PLT
	movq	16(%rsp), %rcx
	movq	%rax, %r14
	jmp	.L427
	.p2align 4,,10
	.p2align 3
.L446:
	movq	%r14, %r10
	jmp	.L428
.L460:
	movabsq	$288230376151711743, %rax
	movq	8(%rsp), %rsi
	cmpq	%rax, %rsi
	cmovbe	%rsi, %rax
	movq	%rax, 8(%rsp)
	salq	$5, %rax
	movq	%rax, %rdi
	jmp	.L426
.L459:
	leaq	.LC19(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE40:
.L447:
	movq	%rax, %rdi
.L439:
	call	__cxa_begin_catch@PLT
	testq	%r14, %r14
	jne	.L440
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L441:
.LEHB41:
	call	__cxa_rethrow@PLT
.LEHE41:
.L440:
	movq	8(%rsp), %rsi
	movq	%r14, %rdi
	salq	$5, %rsi
	call	_ZdlPvm@PLT
	jmp	.L441
.L448:
	movq	%rax, %rbx
.L442:
	call	__cxa_end_catch@PLT
	movq	%rbx, %rdi
.LEHB42:
	call	_Unwind_Resume@PLT
.LEHE42:
	.cfi_endproc
.LFE6725:
	.section	.gcc_except_table
	.align 4
.LLSDA6725:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT6725-.LLSDATTD6725
.LLSDATTD6725:
	.byte	0x1
	.uleb128 .LLSDACSE6725-.LLSDACSB6725
.LLSDACSB6725:
	.uleb128 .LEHB39-.LFB6725
	.uleb128 .LEHE39-.LEHB39
	.uleb128 .L447-.LFB6725
	.uleb128 0x1
	.uleb128 .LEHB40-.LFB6725
	.uleb128 .LEHE40-.LEHB40
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB41-.LFB6725
	.uleb128 .LEHE41-.LEHB41
	.uleb128 .L448-.LFB6725
	.uleb128 0
	.uleb128 .LEHB42-.LFB6725
	.uleb128 .LEHE42-.LEHB42
	.uleb128 0
	.uleb128 0
.LLSDACSE6725:
	.byte	0x1
	.byte	0
	.align 4
	.long	0

.LLSDATT6725:
	.section	.text._ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_,"axG",@progbits,_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_,comdat
	.size	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_, .-_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_
	.section	.text._ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,"axG",@progbits,_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,comdat
	.p2align 4
	.weak	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
	.type	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_, @function
_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_:
.LFB6478:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6478
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	leaq	24+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	movq	%rax, %xmm0
	leaq	16+_ZTVSt9basic_iosIcSt11char_traitsIcEE(%rip), %r14
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movdqa	%xmm0, %xmm1
	movdqa	%xmm0, %xmm2
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$440, %rsp
	.cfi_def_cfa_offset 496
	leaq	160(%rsp), %r12
	leaq	48(%rsp), %r15
	movq	%rsi, 40(%rsp)
	movhps	.LC20(%rip), %xmm1
	movhps	.LC21(%rip), %xmm2
	movq	%r12, %rdi
	movq	%r15, 32(%rsp)
	movaps	%xmm1, (%rsp)
	movaps	%xmm2, 16(%rsp)
	call	_ZNSt8ios_baseC2Ev@PLT
	movq	8+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rbp
	xorl	%eax, %eax
	xorl	%esi, %esi
	pxor	%xmm0, %xmm0
	movw	%ax, 384(%rsp)
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movups	%xmm0, 392(%rsp)
	movups	%xmm0, 408(%rsp)
	movq	-24(%rbp), %rdi
	movq	%r14, 160(%rsp)
	addq	%r15, %rdi
	movq	%rbp, 48(%rsp)
	movq	$0, 376(%rsp)
	movq	%rax, (%rdi)
.LEHB43:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE43:
	leaq	112(%rsp), %rax
	movdqa	16(%rsp), %xmm2
	pxor	%xmm0, %xmm0
	leaq	64+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %r15
	movq	%rax, %rdi
	movq	%rax, 16(%rsp)
	leaq	144(%rsp), %r13
	movq	%r15, 160(%rsp)
	movaps	%xmm2, 48(%rsp)
	movaps	%xmm0, 64(%rsp)
	movaps	%xmm0, 80(%rsp)
	movaps	%xmm0, 96(%rsp)
	call	_ZNSt6localeC1Ev@PLT
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%r12, %rdi
	leaq	56(%rsp), %rsi
	movq	%rax, 56(%rsp)
	movl	$16, 120(%rsp)
	movq	%r13, 128(%rsp)
	movq	$0, 136(%rsp)
	movb	$0, 144(%rsp)
.LEHB44:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE44:
	movq	40(%rsp), %rax
	movq	32(%rsp), %rdi
	movl	(%rax), %esi
.LEHB45:
	call	_ZNSolsEi@PLT
.LEHE45:
	leaq	16(%rbx), %rax
	movq	$0, 8(%rbx)
	movq	%rax, (%rbx)
	movq	96(%rsp), %rax
	movb	$0, 16(%rbx)
	testq	%rax, %rax
	je	.L468
	movq	80(%rsp), %r8
	testq	%r8, %r8
	je	.L480
	cmpq	%rax, %r8
	jb	.L480
.L469:
	movq	88(%rsp), %rcx
	xorl	%edx, %edx
	xorl	%esi, %esi
	movq	%rbx, %rdi
	subq	%rcx, %r8
.LEHB46:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.L473:
	movdqa	(%rsp), %xmm3
	movq	128(%rsp), %rdi
	movq	%r15, 160(%rsp)
	movaps	%xmm3, 48(%rsp)
	cmpq	%r13, %rdi
	je	.L472
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L472:
	movq	16(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 56(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%rbp), %rax
	movq	%r12, %rdi
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%rbp, 48(%rsp)
	movq	%rdx, 48(%rsp,%rax)
	movq	%r14, 160(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	addq	$440, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L480:
	.cfi_restore_state
	movq	%rax, %r8
	jmp	.L469
	.p2align 4,,10
	.p2align 3
.L468:
	leaq	128(%rsp), %rsi
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_assignERKS4_@PLT
.LEHE46:
	jmp	.L473
.L476:
	movq	%rax, %rbp
	jmp	.L475
.L478:
	movq	%rax, %rbx
	jmp	.L465
.L474:
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L475:
	movq	32(%rsp), %rdi
	call	_ZNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEED1Ev@PLT
	movq	%rbp, %rdi
.LEHB47:
	call	_Unwind_Resume@PLT
.L465:
	movq	128(%rsp), %rdi
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%rax, 56(%rsp)
	cmpq	%r13, %rdi
	je	.L466
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L466:
	movq	16(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 56(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%rbp), %rax
	movq	%rbp, 48(%rsp)
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%rdx, 48(%rsp,%rax)
.L467:
	movq	%r12, %rdi
	movq	%r14, 160(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE47:
.L477:
	movq	%rax, %rbx
	jmp	.L467
.L479:
	movq	%rax, %rbp
	jmp	.L474
	.cfi_endproc
.LFE6478:
	.section	.gcc_except_table
.LLSDA6478:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE6478-.LLSDACSB6478
.LLSDACSB6478:
	.uleb128 .LEHB43-.LFB6478
	.uleb128 .LEHE43-.LEHB43
	.uleb128 .L477-.LFB6478
	.uleb128 0
	.uleb128 .LEHB44-.LFB6478
	.uleb128 .LEHE44-.LEHB44
	.uleb128 .L478-.LFB6478
	.uleb128 0
	.uleb128 .LEHB45-.LFB6478
	.uleb128 .LEHE45-.LEHB45
	.uleb128 .L476-.LFB6478
	.uleb128 0
	.uleb128 .LEHB46-.LFB6478
	.uleb128 .LEHE46-.LEHB46
	.uleb128 .L479-.LFB6478
	.uleb128 0
	.uleb128 .LEHB47-.LFB6478
	.uleb128 .LEHE47-.LEHB47
	.uleb128 0
	.uleb128 0
.LLSDACSE6478:
	.section	.text._ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,"axG",@progbits,_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,comdat
	.size	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_, .-_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
	.section	.text._ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_,"axG",@progbits,_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_
	.type	_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_, @function
_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_:
.LFB6777:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6777
	movabsq	$144115188075855871, %rcx
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$40, %rsp
	.cfi_def_cfa_offset 96
	movq	8(%rdi), %r12
	movq	(%rdi), %r15
	movq	%rdi, 16(%rsp)
	movq	%r12, %rax
	subq	%r15, %rax
	sarq	$6, %rax
	cmpq	%rcx, %rax
	je	.L540
	cmpq	%r12, %r15
	movq	%rdx, %r14
	movl	$1, %edx
	movq	%rsi, %r13
	cmovne	%rax, %rdx
	movq	%rsi, %rbp
	movq	%rsi, %rbx
	addq	%rdx, %rax
	setc	%dl
	movq	%rax, 24(%rsp)
	subq	%r15, %r13
	movzbl	%dl, %edx
	testq	%rdx, %rdx
	jne	.L517
	testq	%rax, %rax
	jne	.L541
	movq	$0, (%rsp)
.L493:
	movq	(%rsp), %rax
	pxor	%xmm0, %xmm0
	addq	%rax, %r13
	movq	8(%r14), %rax
	subq	(%r14), %rax
	movq	%rax, 8(%rsp)
	movq	%rax, %rdx
	movq	$0, 16(%r13)
	movups	%xmm0, 0(%r13)
	je	.L542
	cmpq	$0, 8(%rsp)
	js	.L543
	movq	8(%rsp), %rdi
.LEHB48:
	call	_Znwm@PLT
.LEHE48:
	movq	%rax, %rcx
	movq	%rax, %xmm0
	movq	8(%rsp), %rax
	movq	(%r14), %rsi
	punpcklqdq	%xmm0, %xmm0
	xorl	%edx, %edx
	addq	%rcx, %rax
	movups	%xmm0, 0(%r13)
	movq	%rax, 16(%r13)
	movq	8(%r14), %rax
	subq	%rsi, %rax
	je	.L495
	movq	%rax, %rdx
	movq	%rcx, %rdi
	movq	%rax, 8(%rsp)
	call	memmove@PLT
	movq	8(%rsp), %rdx
	movq	%rax, %rcx
.L495:
	movq	24(%r14), %rax
	movdqu	40(%r14), %xmm4
	addq	%rdx, %rcx
	movq	%rcx, 8(%r13)
	movq	%rax, 24(%r13)
	movl	32(%r14), %eax
	movups	%xmm4, 40(%r13)
	movl	%eax, 32(%r13)
	movzbl	36(%r14), %eax
	movb	%al, 36(%r13)
	movq	48(%r14), %rax
	testq	%rax, %rax
	je	.L497
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L498
	addl	$1, 8(%rax)
.L497:
	movzbl	56(%r14), %eax
	movb	%al, 56(%r13)
	cmpq	%r15, %rbp
	je	.L520
	movq	(%rsp), %r14
	movq	%r15, %r13
	pxor	%xmm0, %xmm0
	jmp	.L508
	.p2align 4,,10
	.p2align 3
.L545:
	movl	8(%rdi), %ecx
	leal	-1(%rcx), %esi
	movl	%esi, 8(%rdi)
	cmpl	$1, %ecx
	je	.L507
.L546:
	movq	0(%r13), %rdi
	movq	16(%r13), %rsi
	subq	%rdi, %rsi
.L504:
	testq	%rdi, %rdi
	je	.L500
	call	_ZdlPvm@PLT
	pxor	%xmm0, %xmm0
.L500:
	addq	$64, %r13
	addq	$64, %r14
	cmpq	%r13, %rbp
	je	.L499
.L508:
	movq	16(%r13), %rcx
	movdqu	0(%r13), %xmm1
	movq	$0, 16(%r13)
	movups	%xmm0, 0(%r13)
	movq	%rcx, 16(%r14)
	movq	24(%r13), %rcx
	movups	%xmm1, (%r14)
	movq	%rcx, 24(%r14)
	movl	32(%r13), %ecx
	movl	%ecx, 32(%r14)
	movzbl	36(%r13), %ecx
	movb	%cl, 36(%r14)
	movq	40(%r13), %rcx
	movq	$0, 48(%r14)
	movq	%rcx, 40(%r14)
	movq	48(%r13), %rcx
	movups	%xmm0, 40(%r13)
	movq	%rcx, 48(%r14)
	movzbl	56(%r13), %ecx
	movq	48(%r13), %rdi
	movb	%cl, 56(%r14)
	testq	%rdi, %rdi
	je	.L500
	movq	8(%rdi), %rcx
	leaq	8(%rdi), %rsi
	movabsq	$4294967297, %rax
	cmpq	%rax, %rcx
	je	.L544
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L545
	movl	$-1, %ecx
	lock xaddl	%ecx, (%rsi)
	cmpl	$1, %ecx
	jne	.L546
.L507:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	movq	0(%r13), %rdi
	movq	16(%r13), %rsi
	pxor	%xmm0, %xmm0
	subq	%rdi, %rsi
	jmp	.L504
	.p2align 4,,10
	.p2align 3
.L520:
	movq	(%rsp), %r14
	.p2align 4,,10
	.p2align 3
.L499:
	leaq	64(%r14), %r13
	cmpq	%r12, %rbp
	je	.L509
	movq	%r12, %rdx
	movq	%r13, %rax
	subq	%rbp, %rdx
	.p2align 4,,10
	.p2align 3
.L510:
	movq	16(%rbx), %rcx
	movdqu	(%rbx), %xmm2
	addq	$64, %rbx
	addq	$64, %rax
	movdqu	-24(%rbx), %xmm3
	movq	%rcx, -48(%rax)
	movq	-40(%rbx), %rcx
	movups	%xmm2, -64(%rax)
	movq	%rcx, -40(%rax)
	movl	-32(%rbx), %ecx
	movups	%xmm3, -24(%rax)
	movl	%ecx, -32(%rax)
	movzbl	-28(%rbx), %ecx
	movb	%cl, -28(%rax)
	movzbl	-8(%rbx), %ecx
	movb	%cl, -8(%rax)
	cmpq	%rbx, %r12
	jne	.L510
	addq	%rdx, %r13
.L509:
	testq	%r15, %r15
	je	.L511
	movq	16(%rsp), %rax
	movq	%r15, %rdi
	movq	16(%rax), %rax
	movq	%rax, %rsi
	movq	%rax, 8(%rsp)
	subq	%r15, %rsi
	call	_ZdlPvm@PLT
.L511:
	movq	24(%rsp), %rax
	movq	(%rsp), %rsi
	movq	16(%rsp), %rdx
	salq	$6, %rax
	addq	%rsi, %rax
	movq	%rsi, (%rdx)
	movq	%r13, 8(%rdx)
	movq	%rax, 16(%rdx)
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L544:
	.cfi_restore_state
	movq	(%rdi), %rcx
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rax
	movq	$0, 8(%rdi)
	movq	16(%rcx), %rsi
	cmpq	%rax, %rsi
	jne	.L547
.L502:
	movq	24(%rcx), %rsi
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rax
	cmpq	%rax, %rsi
	jne	.L503
	call	*8(%rcx)
	movq	0(%r13), %rdi
	movq	16(%r13), %rsi
	pxor	%xmm0, %xmm0
	subq	%rdi, %rsi
	jmp	.L504
	.p2align 4,,10
	.p2align 3
.L517:
	movabsq	$9223372036854775744, %rdi
	movq	%rcx, 24(%rsp)
.L492:
.LEHB49:
	call	_Znwm@PLT
.LEHE49:
	movq	%rax, (%rsp)
	jmp	.L493
	.p2align 4,,10
	.p2align 3
.L542:
	xorl	%ecx, %ecx
	jmp	.L495
	.p2align 4,,10
	.p2align 3
.L503:
	call	*%rsi
	movq	0(%r13), %rdi
	movq	16(%r13), %rsi
	pxor	%xmm0, %xmm0
	subq	%rdi, %rsi
	jmp	.L504
	.p2align 4,,10
	.p2align 3
.L547:
	movq	%rdi, 8(%rsp)
	call	*%rsi
	movq	8(%rsp), %rdi
	movq	(%rdi), %rcx
	jmp	.L502
	.p2align 4,,10
	.p2align 3
.L498:
	lock addl	$1, 8(%rax)
	jmp	.L497
.L543:
.LEHB50:
	call	_ZSt17__throw_bad_allocv@PLT
.LEHE50:
.L541:
	movabsq	$144115188075855871, %rax
	movq	24(%rsp), %rdx
	cmpq	%rax, %rdx
	cmovbe	%rdx, %rax
	movq	%rax, 24(%rsp)
	salq	$6, %rax
	movq	%rax, %rdi
	jmp	.L492
.L540:
	leaq	.LC19(%rip), %rdi
.LEHB51:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE51:
.L521:
	movq	%rax, %rdi
.L512:
	call	__cxa_begin_catch@PLT
	cmpq	$0, (%rsp)
	jne	.L513
	movq	%r13, %rdi
	call	_ZN2tk5ImageD1Ev
.L514:
.LEHB52:
	call	__cxa_rethrow@PLT
.LEHE52:
.L513:
	movq	24(%rsp), %rsi
	movq	(%rsp), %rdi
	salq	$6, %rsi
	call	_ZdlPvm@PLT
	jmp	.L514
.L522:
	movq	%rax, %rbx
.L515:
	call	__cxa_end_catch@PLT
	movq	%rbx, %rdi
.LEHB53:
	call	_Unwind_Resume@PLT
.LEHE53:
	.cfi_endproc
.LFE6777:
	.section	.gcc_except_table
	.align 4
.LLSDA6777:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT6777-.LLSDATTD6777
.LLSDATTD6777:
	.byte	0x1
	.uleb128 .LLSDACSE6777-.LLSDACSB6777
.LLSDACSB6777:
	.uleb128 .LEHB48-.LFB6777
	.uleb128 .LEHE48-.LEHB48
	.uleb128 .L521-.LFB6777
	.uleb128 0x1
	.uleb128 .LEHB49-.LFB6777
	.uleb128 .LEHE49-.LEHB49
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB50-.LFB6777
	.uleb128 .LEHE50-.LEHB50
	.uleb128 .L521-.LFB6777
	.uleb128 0x1
	.uleb128 .LEHB51-.LFB6777
	.uleb128 .LEHE51-.LEHB51
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB52-.LFB6777
	.uleb128 .LEHE52-.LEHB52
	.uleb128 .L522-.LFB6777
	.uleb128 0
	.uleb128 .LEHB53-.LFB6777
	.uleb128 .LEHE53-.LEHB53
	.uleb128 0
	.uleb128 0
.LLSDACSE6777:
	.byte	0x1
	.byte	0
	.align 4
	.long	0

.LLSDATT6777:
	.section	.text._ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_,"axG",@progbits,_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_,comdat
	.size	_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_, .-_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_
	.section	.rodata.str1.1
.LC25:
	.string	"en"
.LC26:
	.string	"basic_string::append"
.LC27:
	.string	"img/lang/"
.LC28:
	.string	"/"
	.section	.text.unlikely
	.align 2
.LCOLDB29:
	.text
.LHOTB29:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria10loadAssetsEv
	.type	_ZN8halvoria10loadAssetsEv, @function
_ZN8halvoria10loadAssetsEv:
.LFB5912:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5912
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register 6
	pushq	%r15
	pushq	%r14
	pushq	%r13
	pushq	%r12
	pushq	%rbx
	.cfi_offset 15, -24
	.cfi_offset 14, -32
	.cfi_offset 13, -40
	.cfi_offset 12, -48
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$392, %rsp
	movl	48(%rdi), %edi
.LEHB54:
	call	_Z12deviceAssetsi@PLT
.LEHE54:
	movq	(%rax), %r15
	movq	%rax, %r12
	leaq	-304(%rbp), %rax
	movq	%rax, -392(%rbp)
	leaq	-288(%rbp), %rax
	movq	%rax, -312(%rbp)
	movq	%rax, -304(%rbp)
	testq	%r15, %r15
	je	.L556
	movq	%r15, %rdi
	leaq	528(%rbx), %r13
	call	strlen@PLT
	movq	%rax, -112(%rbp)
	movq	%rax, %r14
	cmpq	$15, %rax
	ja	.L742
	cmpq	$1, %rax
	jne	.L552
	movzbl	(%r15), %edx
	movb	%dl, -288(%rbp)
.L554:
	movq	-312(%rbp), %rdx
.L553:
	movq	%rax, -296(%rbp)
	movq	-392(%rbp), %rsi
	movq	%r13, %rdi
	movb	$0, (%rdx,%rax)
.LEHB55:
	call	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE55:
	movq	-304(%rbp), %rdi
	movq	-312(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L555
	movq	-288(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L555:
	leaq	448(%rbx), %rax
	movq	8(%r12), %r13
	movq	%rax, %r15
	leaq	-272(%rbp), %rax
	movq	%rax, -312(%rbp)
	leaq	-256(%rbp), %rax
	movq	%rax, -344(%rbp)
	movq	%rax, -272(%rbp)
	testq	%r13, %r13
	je	.L556
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%rax, -112(%rbp)
	movq	%rax, %r14
	cmpq	$15, %rax
	ja	.L743
	cmpq	$1, %rax
	je	.L744
	testq	%rax, %rax
	jne	.L745
.L561:
	movq	-344(%rbp), %rdx
.L560:
	movq	%rax, -264(%rbp)
	movq	-312(%rbp), %rsi
	movq	%r15, %rdi
	movb	$0, (%rdx,%rax)
.LEHB56:
	call	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE56:
	movq	-272(%rbp), %rdi
	movq	-344(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L562
	movq	-256(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L562:
	leaq	368(%rbx), %rax
	movq	16(%r12), %r13
	leaq	-224(%rbp), %r15
	movq	%rax, -320(%rbp)
	leaq	-240(%rbp), %rax
	movq	%rax, -408(%rbp)
	movq	%r15, -240(%rbp)
	testq	%r13, %r13
	je	.L556
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%rax, -112(%rbp)
	movq	%rax, %r14
	cmpq	$15, %rax
	ja	.L746
	cmpq	$1, %rax
	je	.L747
	testq	%rax, %rax
	jne	.L748
.L567:
	movq	%r15, %rdx
.L566:
	movq	%rax, -232(%rbp)
	movq	-408(%rbp), %rsi
	movb	$0, (%rdx,%rax)
	movq	-320(%rbp), %rdi
.LEHB57:
	call	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE57:
	movq	-240(%rbp), %rdi
	cmpq	%r15, %rdi
	je	.L568
	movq	-224(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L568:
	leaq	608(%rbx), %rax
	movq	24(%r12), %r13
	movq	%rax, -320(%rbp)
	leaq	-208(%rbp), %rax
	movq	%rax, -376(%rbp)
	leaq	-192(%rbp), %rax
	movq	%rax, -360(%rbp)
	movq	%rax, -208(%rbp)
	testq	%r13, %r13
	je	.L556
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%rax, -112(%rbp)
	movq	%rax, %r14
	cmpq	$15, %rax
	ja	.L749
	cmpq	$1, %rax
	je	.L750
	testq	%rax, %rax
	jne	.L751
.L573:
	movq	-360(%rbp), %rdx
.L572:
	movq	%rax, -200(%rbp)
	movq	-376(%rbp), %rsi
	movb	$0, (%rdx,%rax)
	movq	-320(%rbp), %rdi
.LEHB58:
	call	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE58:
	movq	-208(%rbp), %rdi
	movq	-360(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L574
	movq	-192(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L574:
	leaq	688(%rbx), %rax
	movq	32(%r12), %r13
	movq	%rax, -320(%rbp)
	leaq	-176(%rbp), %rax
	movq	%rax, -400(%rbp)
	leaq	-160(%rbp), %rax
	movq	%rax, -336(%rbp)
	movq	%rax, -176(%rbp)
	testq	%r13, %r13
	je	.L556
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%rax, -112(%rbp)
	movq	%rax, %r14
	cmpq	$15, %rax
	ja	.L752
	cmpq	$1, %rax
	je	.L753
	testq	%rax, %rax
	jne	.L754
.L579:
	movq	-336(%rbp), %rdx
.L578:
	movq	%rax, -168(%rbp)
	movq	-400(%rbp), %rsi
	movb	$0, (%rdx,%rax)
	movq	-320(%rbp), %rdi
.LEHB59:
	call	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE59:
	movq	-176(%rbp), %rdi
	movq	-336(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L580
	movq	-160(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L580:
	leaq	768(%rbx), %rax
	movq	40(%r12), %r13
	movq	%rax, -320(%rbp)
	leaq	-144(%rbp), %rax
	movq	%rax, -384(%rbp)
	leaq	-128(%rbp), %rax
	movq	%rax, -328(%rbp)
	movq	%rax, -144(%rbp)
	testq	%r13, %r13
	je	.L556
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%rax, -112(%rbp)
	movq	%rax, %r14
	cmpq	$15, %rax
	ja	.L755
	cmpq	$1, %rax
	je	.L756
	testq	%rax, %rax
	jne	.L757
.L585:
	movq	-328(%rbp), %rdx
.L584:
	movq	%rax, -136(%rbp)
	movq	-384(%rbp), %rsi
	movb	$0, (%rdx,%rax)
	movq	-320(%rbp), %rdi
.LEHB60:
	call	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE60:
	movq	-144(%rbp), %rdi
	movq	-328(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L586
	movq	-128(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L586:
	leaq	-96(%rbp), %r14
	leaq	-112(%rbp), %rsi
	subq	$8, %rsp
	xorl	%r9d, %r9d
	movabsq	$7236281031296052803, %rax
	movl	48(%r12), %edx
	movq	%rsi, -352(%rbp)
	leaq	856(%rbx), %rdi
	movq	%r14, -112(%rbp)
	movss	.LC22(%rip), %xmm0
	movl	$1, %r8d
	movl	$1, %ecx
	movq	%r14, -416(%rbp)
	movq	%rax, -96(%rbp)
	movl	$1718907950, -88(%rbp)
	movq	$12, -104(%rbp)
	movb	$0, -84(%rbp)
	pushq	$0
.LEHB61:
	.cfi_escape 0x2e,0x10
	call	_ZN2tk12TrueTypeFont8loadFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEibbbfi@PLT
.LEHE61:
	popq	%rdi
	movq	-112(%rbp), %rdi
	popq	%r8
	cmpq	%r14, %rdi
	je	.L587
	movq	-96(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L587:
	movq	-416(%rbp), %r14
	subq	$8, %rsp
	xorl	%r9d, %r9d
	movabsq	$7236281031296052803, %rax
	movl	52(%r12), %edx
	movq	%rax, -96(%rbp)
	movl	$1, %r8d
	leaq	904(%rbx), %rdi
	movq	%r14, -112(%rbp)
	movss	.LC22(%rip), %xmm0
	movl	$1, %ecx
	movl	$1718907950, -88(%rbp)
	movq	$12, -104(%rbp)
	movb	$0, -84(%rbp)
	pushq	$0
	movq	-352(%rbp), %rsi
.LEHB62:
	call	_ZN2tk12TrueTypeFont8loadFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEibbbfi@PLT
.LEHE62:
	movq	-112(%rbp), %rdi
	popq	%rcx
	popq	%rsi
	cmpq	%r14, %rdi
	je	.L588
	movq	-96(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L588:
	movq	-416(%rbp), %r14
	subq	$8, %rsp
	xorl	%r9d, %r9d
	movabsq	$7236281031296052803, %rax
	movl	56(%r12), %edx
	movq	%rax, -96(%rbp)
	movl	$1, %r8d
	leaq	952(%rbx), %rdi
	movq	%r14, -112(%rbp)
	movss	.LC22(%rip), %xmm0
	movl	$1, %ecx
	movq	%rdi, %r13
	movl	$1718907950, -88(%rbp)
	movq	$12, -104(%rbp)
	movb	$0, -84(%rbp)
	pushq	$0
	movq	-352(%rbp), %rsi
.LEHB63:
	call	_ZN2tk12TrueTypeFont8loadFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEibbbfi@PLT
.LEHE63:
	movq	-112(%rbp), %rdi
	popq	%rax
	popq	%rdx
	cmpq	%r14, %rdi
	je	.L589
	movq	-96(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L589:
	movss	.LC23(%rip), %xmm0
	movq	%r13, %rdi
.LEHB64:
	call	_ZN2tk12TrueTypeFont13setLineHeightEf@PLT
	movss	.LC24(%rip), %xmm0
	movq	%r13, %rdi
	call	_ZN2tk12TrueTypeFont16setLetterSpacingEf@PLT
.LEHE64:
	leaq	1056(%rbx), %rdi
	leaq	.LC25(%rip), %rsi
	call	_ZNKSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE7compareEPKc@PLT
	testl	%eax, %eax
	je	.L590
	movl	$0, -304(%rbp)
	movabsq	$4611686018427387903, %r14
	movl	$1, -364(%rbp)
	jmp	.L642
	.p2align 4,,10
	.p2align 3
.L597:
	movq	%rdx, -240(%rbp)
	movq	16(%r13), %rdx
	movq	%rdx, -224(%rbp)
.L599:
	movq	%rax, -232(%rbp)
	movb	$0, 16(%r13)
	movq	%rcx, 0(%r13)
	movq	-240(%rbp), %rdi
	movq	$0, 8(%r13)
	movq	-232(%rbp), %r8
	movq	-200(%rbp), %rdx
	leaq	(%r8,%rdx), %rcx
	cmpq	%r15, %rdi
	je	.L758
	movq	-208(%rbp), %rax
	movq	%rax, %rsi
	cmpq	%rcx, -224(%rbp)
	jnb	.L602
	movq	-360(%rbp), %rsi
	cmpq	%rsi, %rax
	je	.L666
.L603:
	movq	-192(%rbp), %rsi
.L604:
	cmpq	%rcx, %rsi
	jnb	.L605
	movq	%rax, %rsi
.L602:
	movq	%r14, %rax
	subq	%r8, %rax
	cmpq	%rdx, %rax
	jb	.L759
	movq	-408(%rbp), %rdi
.LEHB65:
	.cfi_escape 0x2e,0
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE65:
.L741:
	movq	%rax, %r13
	movq	-336(%rbp), %rax
	leaq	16(%r13), %rcx
	movq	%rax, -176(%rbp)
	movq	0(%r13), %rdx
	movq	8(%r13), %rax
	cmpq	%rcx, %rdx
	je	.L760
	movq	%rdx, -176(%rbp)
	movq	16(%r13), %rdx
	movq	%rdx, -160(%rbp)
.L614:
	movq	%rax, -168(%rbp)
	movb	$0, 16(%r13)
	movq	-320(%rbp), %rdi
	movq	%rcx, 0(%r13)
	movq	$0, 8(%r13)
	call	strlen@PLT
	movq	%rax, %rdx
	movq	%r14, %rax
	subq	-168(%rbp), %rax
	cmpq	%rdx, %rax
	jb	.L761
	movq	-320(%rbp), %rsi
	movq	-400(%rbp), %rdi
.LEHB66:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE66:
	movq	%rax, %r13
	movq	-328(%rbp), %rax
	movq	%rax, -144(%rbp)
	leaq	16(%r13), %rax
	movq	0(%r13), %rdx
	movq	%rax, %rcx
	movq	%rax, -320(%rbp)
	movq	8(%r13), %rax
	cmpq	%rcx, %rdx
	je	.L762
	movq	%rdx, -144(%rbp)
	movq	16(%r13), %rdx
	movq	%rdx, -128(%rbp)
.L619:
	movq	%rax, -136(%rbp)
	movq	-320(%rbp), %rax
	movq	$0, 8(%r13)
	movq	-384(%rbp), %rsi
	movq	%rax, 0(%r13)
	movq	-352(%rbp), %rdi
	movb	$0, 16(%r13)
.LEHB67:
	call	_ZN2tk5Image9loadImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE67:
	movq	-144(%rbp), %rdi
	movq	-328(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L621
	movq	-128(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L621:
	movq	-176(%rbp), %rdi
	movq	-336(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L622
	movq	-160(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L622:
	movq	-240(%rbp), %rdi
	cmpq	%r15, %rdi
	je	.L623
	movq	-224(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L623:
	movq	-272(%rbp), %rdi
	movq	-344(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L624
	movq	-256(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L624:
	movq	-208(%rbp), %rdi
	movq	-360(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L625
	movq	-192(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L625:
	movq	88(%rbx), %rax
	movq	%rax, -320(%rbp)
	cmpq	96(%rbx), %rax
	je	.L626
	movq	-104(%rbp), %r13
	pxor	%xmm0, %xmm0
	subq	-112(%rbp), %r13
	movq	$0, 16(%rax)
	movups	%xmm0, (%rax)
	je	.L667
	js	.L763
	movq	%r13, %rdi
.LEHB68:
	call	_Znwm@PLT
	movq	%rax, %rcx
.L627:
	movq	-320(%rbp), %rax
	movq	%rcx, %xmm0
	addq	%rcx, %r13
	punpcklqdq	%xmm0, %xmm0
	movq	%r13, 16(%rax)
	xorl	%r13d, %r13d
	movups	%xmm0, (%rax)
	movq	-112(%rbp), %rsi
	movq	-104(%rbp), %rax
	subq	%rsi, %rax
	jne	.L764
.L629:
	movq	-320(%rbp), %rsi
	movq	-88(%rbp), %rax
	addq	%r13, %rcx
	movq	%rax, 24(%rsi)
	movl	-80(%rbp), %eax
	movq	%rcx, 8(%rsi)
	movl	%eax, 32(%rsi)
	movzbl	-76(%rbp), %eax
	movb	%al, 36(%rsi)
	movq	-64(%rbp), %rax
	movdqu	-72(%rbp), %xmm1
	movups	%xmm1, 40(%rsi)
	testq	%rax, %rax
	je	.L630
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L631
	addl	$1, 8(%rax)
.L630:
	movzbl	-56(%rbp), %eax
	movq	-320(%rbp), %rcx
	movb	%al, 56(%rcx)
	addq	$64, 88(%rbx)
.L632:
	movq	-64(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L634
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	movabsq	$4294967297, %rcx
	cmpq	%rcx, %rax
	je	.L765
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L638
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
	cmpl	$1, %eax
	je	.L766
.L634:
	movq	-112(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L641
	movq	-96(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L641:
	movl	-364(%rbp), %eax
	movl	%eax, -304(%rbp)
	addl	$1, %eax
	movl	%eax, -364(%rbp)
	cmpl	$12, %eax
	je	.L590
.L642:
	pxor	%xmm0, %xmm0
	movq	$0, -96(%rbp)
	movq	-392(%rbp), %rsi
	movq	$0, -88(%rbp)
	movq	-376(%rbp), %rdi
	movl	$0, -80(%rbp)
	movb	$1, -76(%rbp)
	movb	$0, -56(%rbp)
	movups	%xmm0, -72(%rbp)
	movq	64(%r12), %rax
	movaps	%xmm0, -112(%rbp)
	movq	%rax, -320(%rbp)
	call	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
.LEHE68:
	movq	-344(%rbp), %rax
	movb	$0, -256(%rbp)
	movq	$0, -264(%rbp)
	movq	-312(%rbp), %rdi
	movq	%rax, -272(%rbp)
	movq	1064(%rbx), %rax
	leaq	9(%rax), %rsi
.LEHB69:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE7reserveEm@PLT
	movq	%r14, %rax
	subq	-264(%rbp), %rax
	cmpq	$8, %rax
	jbe	.L767
	movq	-312(%rbp), %rdi
	movl	$9, %edx
	leaq	.LC27(%rip), %rsi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
	movq	1064(%rbx), %rdx
	movq	%r14, %rax
	subq	-264(%rbp), %rax
	movq	1056(%rbx), %rsi
	cmpq	%rdx, %rax
	jb	.L768
	movq	-312(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE69:
	cmpq	%r14, -264(%rbp)
	je	.L769
	movq	-312(%rbp), %rdi
	movl	$1, %edx
	leaq	.LC28(%rip), %rsi
.LEHB70:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE70:
	movq	%r15, -240(%rbp)
	movq	(%rax), %rdx
	leaq	16(%rax), %rcx
	movq	%rax, %r13
	movq	8(%rax), %rax
	cmpq	%rcx, %rdx
	jne	.L597
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L599
	movq	%rcx, %rsi
	movq	%r15, %rdi
	movq	%rcx, -424(%rbp)
	call	memcpy@PLT
	movq	8(%r13), %rax
	movq	-424(%rbp), %rcx
	jmp	.L599
	.p2align 4,,10
	.p2align 3
.L552:
	testq	%rax, %rax
	je	.L554
	movq	-312(%rbp), %rdi
	jmp	.L551
	.p2align 4,,10
	.p2align 3
.L760:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L614
	movq	-336(%rbp), %rdi
	movq	%rcx, %rsi
	movq	%rcx, -424(%rbp)
	call	memcpy@PLT
	movq	8(%r13), %rax
	movq	-424(%rbp), %rcx
	jmp	.L614
	.p2align 4,,10
	.p2align 3
.L762:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L619
	movq	-328(%rbp), %rdi
	movq	%rcx, %rsi
	call	memcpy@PLT
	movq	8(%r13), %rax
	jmp	.L619
	.p2align 4,,10
	.p2align 3
.L626:
	movq	-352(%rbp), %rdx
	movq	-320(%rbp), %rsi
	leaq	80(%rbx), %rdi
.LEHB71:
	call	_ZNSt6vectorIN2tk5ImageESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_
.LEHE71:
	jmp	.L632
	.p2align 4,,10
	.p2align 3
.L605:
	movq	%rdi, %rcx
	movq	-376(%rbp), %rdi
	xorl	%edx, %edx
	xorl	%esi, %esi
.LEHB72:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE72:
	jmp	.L741
	.p2align 4,,10
	.p2align 3
.L764:
	movq	%rcx, %rdi
	movq	%rax, %rdx
	movq	%rax, %r13
	call	memmove@PLT
	movq	%rax, %rcx
	jmp	.L629
	.p2align 4,,10
	.p2align 3
.L590:
	movss	72(%r12), %xmm0
	movl	$8296, %edi
	movss	%xmm0, 144(%rbx)
.LEHB73:
	call	_Znwm@PLT
.LEHE73:
	movl	84(%r12), %ecx
	movl	80(%r12), %edx
	movl	76(%r12), %esi
	movl	88(%r12), %r8d
	movq	%rax, %rdi
	movq	%rax, %r15
	movq	%rax, -312(%rbp)
.LEHB74:
	call	_ZN19SpriteBatchRendererC1Eiiii@PLT
.LEHE74:
	movq	%r15, 848(%rbx)
	movq	-416(%rbp), %rax
	movq	96(%r12), %r15
	movl	104(%r12), %r13d
	movq	%rax, -112(%rbp)
	testq	%r15, %r15
	je	.L556
	movq	%r15, %rdi
	call	strlen@PLT
	movq	%rax, -144(%rbp)
	movq	%rax, %r14
	cmpq	$15, %rax
	ja	.L770
	cmpq	$1, %rax
	jne	.L645
	movzbl	(%r15), %edx
	movb	%dl, -96(%rbp)
.L647:
	movq	-416(%rbp), %rdx
.L646:
	movq	%rax, -104(%rbp)
	movq	-352(%rbp), %rsi
	movl	$9729, %ecx
	movb	$0, (%rdx,%rax)
	movq	-312(%rbp), %rdi
	movl	%r13d, %edx
.LEHB75:
	call	_ZN19SpriteBatchRenderer9loadSheetERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE75:
	movq	-112(%rbp), %rdi
	movq	-416(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L648
	movq	-96(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L648:
	movq	848(%rbx), %rdi
	xorl	%esi, %esi
.LEHB76:
	call	_ZN19SpriteBatchRenderer13setBrushIndexEi@PLT
	movl	108(%r12), %esi
	movq	848(%rbx), %rdi
	leaq	-40(%rbp), %rsp
	popq	%rbx
	popq	%r12
	popq	%r13
	popq	%r14
	popq	%r15
	popq	%rbp
	.cfi_remember_state
	.cfi_def_cfa 7, 8
	jmp	_ZN19SpriteBatchRenderer17setCircleSegmentsEi@PLT
	.p2align 4,,10
	.p2align 3
.L667:
	.cfi_restore_state
	xorl	%ecx, %ecx
	jmp	.L627
	.p2align 4,,10
	.p2align 3
.L758:
	movq	-208(%rbp), %rsi
	movq	%rsi, %rax
	cmpq	$15, %rcx
	jbe	.L602
	movq	-360(%rbp), %r10
	cmpq	%r10, %rsi
	jne	.L603
	jmp	.L602
	.p2align 4,,10
	.p2align 3
.L638:
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	cmpl	$1, %eax
	jne	.L634
.L766:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L634
	.p2align 4,,10
	.p2align 3
.L631:
	lock addl	$1, 8(%rax)
	jmp	.L630
	.p2align 4,,10
	.p2align 3
.L765:
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L771
.L636:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L637
	call	*8(%rax)
	jmp	.L634
	.p2align 4,,10
	.p2align 3
.L666:
	movl	$15, %esi
	jmp	.L604
	.p2align 4,,10
	.p2align 3
.L750:
	movzbl	0(%r13), %edx
	movb	%dl, -192(%rbp)
	jmp	.L573
	.p2align 4,,10
	.p2align 3
.L747:
	movzbl	0(%r13), %edx
	movb	%dl, -224(%rbp)
	jmp	.L567
	.p2align 4,,10
	.p2align 3
.L744:
	movzbl	0(%r13), %edx
	movb	%dl, -256(%rbp)
	jmp	.L561
	.p2align 4,,10
	.p2align 3
.L753:
	movzbl	0(%r13), %edx
	movb	%dl, -160(%rbp)
	jmp	.L579
	.p2align 4,,10
	.p2align 3
.L756:
	movzbl	0(%r13), %edx
	movb	%dl, -128(%rbp)
	jmp	.L585
	.p2align 4,,10
	.p2align 3
.L743:
	movq	-312(%rbp), %rdi
	leaq	-112(%rbp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, -272(%rbp)
	movq	%rax, %rdi
	movq	-112(%rbp), %rax
	movq	%rax, -256(%rbp)
.L558:
	movq	%r14, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	-112(%rbp), %rax
	movq	-272(%rbp), %rdx
	jmp	.L560
	.p2align 4,,10
	.p2align 3
.L742:
	movq	-392(%rbp), %rdi
	leaq	-112(%rbp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, -304(%rbp)
	movq	%rax, %rdi
	movq	-112(%rbp), %rax
	movq	%rax, -288(%rbp)
.L551:
	movq	%r14, %rdx
	movq	%r15, %rsi
	call	memcpy@PLT
	movq	-112(%rbp), %rax
	movq	-304(%rbp), %rdx
	jmp	.L553
	.p2align 4,,10
	.p2align 3
.L746:
	movq	-408(%rbp), %rdi
	leaq	-112(%rbp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, -240(%rbp)
	movq	%rax, %rdi
	movq	-112(%rbp), %rax
	movq	%rax, -224(%rbp)
.L564:
	movq	%r14, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	-112(%rbp), %rax
	movq	-240(%rbp), %rdx
	jmp	.L566
	.p2align 4,,10
	.p2align 3
.L752:
	movq	-400(%rbp), %rdi
	leaq	-112(%rbp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, -176(%rbp)
	movq	%rax, %rdi
	movq	-112(%rbp), %rax
	movq	%rax, -160(%rbp)
.L576:
	movq	%r14, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	-112(%rbp), %rax
	movq	-176(%rbp), %rdx
	jmp	.L578
	.p2align 4,,10
	.p2align 3
.L749:
	movq	-376(%rbp), %rdi
	leaq	-112(%rbp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, -208(%rbp)
	movq	%rax, %rdi
	movq	-112(%rbp), %rax
	movq	%rax, -192(%rbp)
.L570:
	movq	%r14, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	-112(%rbp), %rax
	movq	-208(%rbp), %rdx
	jmp	.L572
	.p2align 4,,10
	.p2align 3
.L755:
	movq	-384(%rbp), %rdi
	leaq	-112(%rbp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, -144(%rbp)
	movq	%rax, %rdi
	movq	-112(%rbp), %rax
	movq	%rax, -128(%rbp)
.L582:
	movq	%r14, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	-112(%rbp), %rax
	movq	-144(%rbp), %rdx
	jmp	.L584
	.p2align 4,,10
	.p2align 3
.L645:
	testq	%rax, %rax
	je	.L647
	movq	-416(%rbp), %rdi
	jmp	.L644
	.p2align 4,,10
	.p2align 3
.L770:
	movq	-352(%rbp), %rdi
	movq	-384(%rbp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE76:
	movq	%rax, -112(%rbp)
	movq	%rax, %rdi
	movq	-144(%rbp), %rax
	movq	%rax, -96(%rbp)
.L644:
	movq	%r14, %rdx
	movq	%r15, %rsi
	call	memcpy@PLT
	movq	-144(%rbp), %rax
	movq	-112(%rbp), %rdx
	jmp	.L646
	.p2align 4,,10
	.p2align 3
.L763:
.LEHB77:
	call	_ZSt17__throw_bad_allocv@PLT
.LEHE77:
	.p2align 4,,10
	.p2align 3
.L754:
	movq	-336(%rbp), %rdi
	jmp	.L576
	.p2align 4,,10
	.p2align 3
.L751:
	movq	-360(%rbp), %rdi
	jmp	.L570
	.p2align 4,,10
	.p2align 3
.L748:
	movq	%r15, %rdi
	jmp	.L564
	.p2align 4,,10
	.p2align 3
.L745:
	movq	-344(%rbp), %rdi
	jmp	.L558
	.p2align 4,,10
	.p2align 3
.L757:
	movq	-328(%rbp), %rdi
	jmp	.L582
	.p2align 4,,10
	.p2align 3
.L637:
	call	*%rdx
	jmp	.L634
	.p2align 4,,10
	.p2align 3
.L771:
	movq	%rdi, -320(%rbp)
	call	*%rdx
	movq	-320(%rbp), %rdi
	movq	(%rdi), %rax
	jmp	.L636
.L556:
	leaq	.LC9(%rip), %rdi
.LEHB78:
	call	_ZSt19__throw_logic_errorPKc@PLT
.LEHE78:
.L767:
	leaq	.LC26(%rip), %rdi
.LEHB79:
	call	_ZSt20__throw_length_errorPKc@PLT
.L768:
	leaq	.LC26(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE79:
.L769:
	leaq	.LC26(%rip), %rdi
.LEHB80:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE80:
.L761:
	leaq	.LC26(%rip), %rdi
.LEHB81:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE81:
.L759:
	leaq	.LC26(%rip), %rdi
.LEHB82:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE82:
.L681:
	movq	%rax, %rbx
	jmp	.L658
.L676:
	movq	%rax, %rbx
	jmp	.L664
.L674:
	movq	%rax, %rbx
	jmp	.L654
.L671:
	movq	%rax, %rbx
	jmp	.L651
.L683:
	movq	%rax, %rbx
	jmp	.L663
.L682:
	movq	%rax, %rbx
	jmp	.L662
.L673:
	movq	%rax, %rbx
	jmp	.L653
.L669:
	movq	%rax, %rbx
	jmp	.L649
.L678:
	movq	%rax, %rbx
	jmp	.L661
.L677:
	movq	%rax, %rbx
	jmp	.L664
.L675:
	movq	%rax, %rbx
	jmp	.L664
.L679:
	movq	%rax, %rbx
	jmp	.L660
.L684:
	movq	%rax, %rbx
	jmp	.L664
.L680:
	movq	%rax, %rbx
	jmp	.L659
.L672:
	movq	%rax, %rbx
	jmp	.L652
.L670:
	movq	%rax, %rbx
	jmp	.L650
.L685:
	movq	%rax, %rbx
	jmp	.L661
	.section	.gcc_except_table
.LLSDA5912:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5912-.LLSDACSB5912
.LLSDACSB5912:
	.uleb128 .LEHB54-.LFB5912
	.uleb128 .LEHE54-.LEHB54
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB55-.LFB5912
	.uleb128 .LEHE55-.LEHB55
	.uleb128 .L669-.LFB5912
	.uleb128 0
	.uleb128 .LEHB56-.LFB5912
	.uleb128 .LEHE56-.LEHB56
	.uleb128 .L670-.LFB5912
	.uleb128 0
	.uleb128 .LEHB57-.LFB5912
	.uleb128 .LEHE57-.LEHB57
	.uleb128 .L671-.LFB5912
	.uleb128 0
	.uleb128 .LEHB58-.LFB5912
	.uleb128 .LEHE58-.LEHB58
	.uleb128 .L672-.LFB5912
	.uleb128 0
	.uleb128 .LEHB59-.LFB5912
	.uleb128 .LEHE59-.LEHB59
	.uleb128 .L673-.LFB5912
	.uleb128 0
	.uleb128 .LEHB60-.LFB5912
	.uleb128 .LEHE60-.LEHB60
	.uleb128 .L674-.LFB5912
	.uleb128 0
	.uleb128 .LEHB61-.LFB5912
	.uleb128 .LEHE61-.LEHB61
	.uleb128 .L675-.LFB5912
	.uleb128 0
	.uleb128 .LEHB62-.LFB5912
	.uleb128 .LEHE62-.LEHB62
	.uleb128 .L676-.LFB5912
	.uleb128 0
	.uleb128 .LEHB63-.LFB5912
	.uleb128 .LEHE63-.LEHB63
	.uleb128 .L677-.LFB5912
	.uleb128 0
	.uleb128 .LEHB64-.LFB5912
	.uleb128 .LEHE64-.LEHB64
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB65-.LFB5912
	.uleb128 .LEHE65-.LEHB65
	.uleb128 .L679-.LFB5912
	.uleb128 0
	.uleb128 .LEHB66-.LFB5912
	.uleb128 .LEHE66-.LEHB66
	.uleb128 .L680-.LFB5912
	.uleb128 0
	.uleb128 .LEHB67-.LFB5912
	.uleb128 .LEHE67-.LEHB67
	.uleb128 .L681-.LFB5912
	.uleb128 0
	.uleb128 .LEHB68-.LFB5912
	.uleb128 .LEHE68-.LEHB68
	.uleb128 .L682-.LFB5912
	.uleb128 0
	.uleb128 .LEHB69-.LFB5912
	.uleb128 .LEHE69-.LEHB69
	.uleb128 .L685-.LFB5912
	.uleb128 0
	.uleb128 .LEHB70-.LFB5912
	.uleb128 .LEHE70-.LEHB70
	.uleb128 .L678-.LFB5912
	.uleb128 0
	.uleb128 .LEHB71-.LFB5912
	.uleb128 .LEHE71-.LEHB71
	.uleb128 .L682-.LFB5912
	.uleb128 0
	.uleb128 .LEHB72-.LFB5912
	.uleb128 .LEHE72-.LEHB72
	.uleb128 .L679-.LFB5912
	.uleb128 0
	.uleb128 .LEHB73-.LFB5912
	.uleb128 .LEHE73-.LEHB73
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB74-.LFB5912
	.uleb128 .LEHE74-.LEHB74
	.uleb128 .L683-.LFB5912
	.uleb128 0
	.uleb128 .LEHB75-.LFB5912
	.uleb128 .LEHE75-.LEHB75
	.uleb128 .L684-.LFB5912
	.uleb128 0
	.uleb128 .LEHB76-.LFB5912
	.uleb128 .LEHE76-.LEHB76
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB77-.LFB5912
	.uleb128 .LEHE77-.LEHB77
	.uleb128 .L682-.LFB5912
	.uleb128 0
	.uleb128 .LEHB78-.LFB5912
	.uleb128 .LEHE78-.LEHB78
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB79-.LFB5912
	.uleb128 .LEHE79-.LEHB79
	.uleb128 .L685-.LFB5912
	.uleb128 0
	.uleb128 .LEHB80-.LFB5912
	.uleb128 .LEHE80-.LEHB80
	.uleb128 .L678-.LFB5912
	.uleb128 0
	.uleb128 .LEHB81-.LFB5912
	.uleb128 .LEHE81-.LEHB81
	.uleb128 .L680-.LFB5912
	.uleb128 0
	.uleb128 .LEHB82-.LFB5912
	.uleb128 .LEHE82-.LEHB82
	.uleb128 .L679-.LFB5912
	.uleb128 0
.LLSDACSE5912:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5912
	.type	_ZN8halvoria10loadAssetsEv.cold, @function
_ZN8halvoria10loadAssetsEv.cold:
.LFSB5912:
.L664:
	.cfi_def_cfa 6, 16
	.cfi_offset 3, -56
	.cfi_offset 6, -16
	.cfi_offset 12, -48
	.cfi_offset 13, -40
	.cfi_offset 14, -32
	.cfi_offset 15, -24
	movq	-352(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB83:
	call	_Unwind_Resume@PLT
.L658:
	movq	-384(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L659:
	movq	-400(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L660:
	movq	-408(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L661:
	movq	-312(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	-376(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L662:
	movq	-352(%rbp), %rdi
	call	_ZN2tk5ImageD1Ev
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L651:
	movq	-408(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L649:
	movq	-392(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L654:
	movq	-384(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L652:
	movq	-376(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L653:
	movq	-400(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L650:
	movq	-312(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L663:
	movq	-312(%rbp), %rdi
	movl	$8296, %esi
	call	_ZdlPvm@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE83:
	.cfi_endproc
.LFE5912:
	.section	.gcc_except_table
.LLSDAC5912:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5912-.LLSDACSBC5912
.LLSDACSBC5912:
	.uleb128 .LEHB83-.LCOLDB29
	.uleb128 .LEHE83-.LEHB83
	.uleb128 0
	.uleb128 0
.LLSDACSEC5912:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria10loadAssetsEv, .-_ZN8halvoria10loadAssetsEv
	.section	.text.unlikely
	.size	_ZN8halvoria10loadAssetsEv.cold, .-_ZN8halvoria10loadAssetsEv.cold
.LCOLDE29:
	.text
.LHOTE29:
	.section	.text._ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_,"axG",@progbits,_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_
	.type	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_, @function
_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_:
.LFB6782:
	.cfi_startproc
	movabsq	$576460752303423487, %rcx
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	movq	8(%rdi), %r15
	movq	(%rdi), %rbp
	movq	%r15, %rax
	subq	%rbp, %rax
	sarq	$4, %rax
	cmpq	%rcx, %rax
	je	.L800
	cmpq	%r15, %rbp
	movl	$1, %ecx
	movq	%rsi, %rbx
	movq	%rdi, %r13
	cmovne	%rax, %rcx
	addq	%rcx, %rax
	setc	%cl
	subq	%rbp, %rsi
	movzbl	%cl, %ecx
	testq	%rcx, %rcx
	jne	.L789
	testq	%rax, %rax
	jne	.L801
	movl	$16, %ecx
	xorl	%r14d, %r14d
	xorl	%r12d, %r12d
.L778:
	movdqu	(%rdx), %xmm2
	movups	%xmm2, (%r12,%rsi)
	movq	8(%r12,%rsi), %rax
	testq	%rax, %rax
	je	.L779
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L780
	addl	$1, 8(%rax)
.L779:
	cmpq	%rbp, %rbx
	je	.L781
.L802:
	leaq	-16(%rbx), %rcx
	xorl	%eax, %eax
	xorl	%edx, %edx
	subq	%rbp, %rcx
	shrq	$4, %rcx
	addq	$1, %rcx
	.p2align 4,,10
	.p2align 3
.L782:
	movdqu	0(%rbp,%rax), %xmm0
	addq	$1, %rdx
	movups	%xmm0, (%r12,%rax)
	addq	$16, %rax
	cmpq	%rcx, %rdx
	jb	.L782
	movq	%rbx, %rax
	subq	%rbp, %rax
	leaq	16(%r12,%rax), %rcx
	cmpq	%r15, %rbx
	je	.L784
.L783:
	movq	%r15, %rax
	xorl	%edx, %edx
	subq	%rbx, %rax
	leaq	-16(%rax), %rsi
	xorl	%eax, %eax
	shrq	$4, %rsi
	addq	$1, %rsi
	.p2align 4,,10
	.p2align 3
.L786:
	movdqu	(%rbx,%rax), %xmm1
	addq	$1, %rdx
	movups	%xmm1, (%rcx,%rax)
	addq	$16, %rax
	cmpq	%rsi, %rdx
	jb	.L786
	subq	%rbx, %r15
	addq	%r15, %rcx
.L785:
	testq	%rbp, %rbp
	jne	.L784
.L787:
	movq	%r12, 0(%r13)
	movq	%rcx, 8(%r13)
	movq	%r14, 16(%r13)
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L784:
	.cfi_restore_state
	movq	16(%r13), %rsi
	movq	%rbp, %rdi
	movq	%rcx, (%rsp)
	subq	%rbp, %rsi
	call	_ZdlPvm@PLT
	movq	(%rsp), %rcx
	jmp	.L787
	.p2align 4,,10
	.p2align 3
.L789:
	movabsq	$9223372036854775792, %r14
.L777:
	movq	%r14, %rdi
	movq	%rdx, 8(%rsp)
	movq	%rsi, (%rsp)
	call	_Znwm@PLT
	movq	(%rsp), %rsi
	movq	8(%rsp), %rdx
	movq	%rax, %r12
	addq	%rax, %r14
	leaq	16(%rax), %rcx
	jmp	.L778
	.p2align 4,,10
	.p2align 3
.L780:
	lock addl	$1, 8(%rax)
	cmpq	%rbp, %rbx
	jne	.L802
	.p2align 4,,10
	.p2align 3
.L781:
	cmpq	%r15, %rbx
	jne	.L783
	jmp	.L785
.L801:
	movabsq	$576460752303423487, %rcx
	cmpq	%rcx, %rax
	cmova	%rcx, %rax
	salq	$4, %rax
	movq	%rax, %r14
	jmp	.L777
.L800:
	leaq	.LC19(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
	.cfi_endproc
.LFE6782:
	.size	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_, .-_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_
	.section	.rodata.str1.1
.LC31:
	.string	"sfx/btn/btn"
.LC32:
	.string	".caf"
	.section	.text.unlikely
	.align 2
.LCOLDB33:
	.text
.LHOTB33:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria14loadToneSoundsEv
	.type	_ZN8halvoria14loadToneSoundsEv, @function
_ZN8halvoria14loadToneSoundsEv:
.LFB5935:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5935
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	movl	$1, %ebp
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$168, %rsp
	.cfi_def_cfa_offset 224
	movl	$0, 44(%rsp)
	leaq	48(%rsp), %rbx
	jmp	.L830
	.p2align 4,,10
	.p2align 3
.L804:
	movq	%rdx, 96(%rsp)
	movq	16(%r14), %rdx
	movq	%rdx, 112(%rsp)
.L806:
	movabsq	$4611686018427387903, %rdx
	movq	%rax, 104(%rsp)
	subq	%rax, %rdx
	leaq	96(%rsp), %rax
	movq	%r15, (%r14)
	movq	$0, 8(%r14)
	movb	$0, 16(%r14)
	movq	%rax, 8(%rsp)
	cmpq	$3, %rdx
	jbe	.L846
	movl	$4, %edx
	leaq	.LC32(%rip), %rsi
	movq	%rax, %rdi
.LEHB84:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE84:
	leaq	144(%rsp), %r14
	leaq	16(%rax), %rcx
	movq	%rax, %r15
	movq	%r14, 128(%rsp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%rcx, %rdx
	je	.L847
	movq	%rdx, 128(%rsp)
	movq	16(%r15), %rdx
	movq	%rdx, 144(%rsp)
.L811:
	movq	%rcx, (%r15)
	xorl	%edx, %edx
	movq	%rbx, %rdi
	movq	$0, 8(%r15)
	movb	$0, 16(%r15)
	leaq	128(%rsp), %r15
	movq	%r15, %rsi
	movq	%rax, 136(%rsp)
.LEHB85:
	call	_ZN2tk11SoundPlayer9loadSoundERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
.LEHE85:
	movq	128(%rsp), %rdi
	cmpq	%r14, %rdi
	je	.L813
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L813:
	movq	96(%rsp), %rdi
	cmpq	%r13, %rdi
	je	.L814
	movq	112(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L814:
	movq	64(%rsp), %rdi
	leaq	80(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L815
	movq	80(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L815:
	movq	64(%r12), %rsi
	cmpq	72(%r12), %rsi
	je	.L816
	movdqa	48(%rsp), %xmm1
	movq	56(%rsp), %rax
	movups	%xmm1, (%rsi)
	testq	%rax, %rax
	je	.L818
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L819
	addl	$1, 8(%rax)
.L818:
	addq	$16, %rsi
	movq	%rsi, 64(%r12)
.L821:
	movq	56(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L823
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	movabsq	$4294967297, %rcx
	cmpq	%rcx, %rax
	je	.L848
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L827
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
	cmpl	$1, %eax
	je	.L849
.L823:
	movl	%ebp, 44(%rsp)
	addl	$1, %ebp
	cmpl	$14, %ebp
	je	.L850
.L830:
	movq	%rbx, %rdi
.LEHB86:
	call	_ZN2tk11SoundPlayerC1Ev@PLT
.LEHE86:
	movss	.LC30(%rip), %xmm0
	movq	%rbx, %rdi
.LEHB87:
	call	_ZN2tk11SoundPlayer9setVolumeEf@PLT
	movl	$1, %esi
	movq	%rbx, %rdi
	call	_ZN2tk11SoundPlayer12setMultiPlayEb@PLT
	leaq	64(%rsp), %rax
	leaq	44(%rsp), %rsi
	movq	%rax, %rdi
	movq	%rax, 16(%rsp)
	movq	%rax, %r14
	call	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
.LEHE87:
	movl	$11, %r8d
	xorl	%edx, %edx
	xorl	%esi, %esi
	movq	%r14, %rdi
	leaq	.LC31(%rip), %rcx
.LEHB88:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE88:
	leaq	112(%rsp), %r13
	leaq	16(%rax), %r15
	movq	%rax, %r14
	movq	%r13, 96(%rsp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%r15, %rdx
	jne	.L804
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L806
	movq	%r15, %rsi
	movq	%r13, %rdi
	call	memcpy@PLT
	movq	8(%r14), %rax
	jmp	.L806
	.p2align 4,,10
	.p2align 3
.L847:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L811
	movq	%rcx, %rsi
	movq	%r14, %rdi
	movq	%rcx, 24(%rsp)
	call	memcpy@PLT
	movq	8(%r15), %rax
	movq	24(%rsp), %rcx
	jmp	.L811
	.p2align 4,,10
	.p2align 3
.L816:
	leaq	56(%r12), %rdi
	movq	%rbx, %rdx
.LEHB89:
	call	_ZNSt6vectorIN2tk11SoundPlayerESaIS1_EE17_M_realloc_insertIJRKS1_EEEvN9__gnu_cxx17__normal_iteratorIPS1_S3_EEDpOT_
.LEHE89:
	jmp	.L821
	.p2align 4,,10
	.p2align 3
.L819:
	lock addl	$1, 8(%rax)
	movq	64(%r12), %rsi
	jmp	.L818
	.p2align 4,,10
	.p2align 3
.L827:
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	cmpl	$1, %eax
	jne	.L823
.L849:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	movl	%ebp, 44(%rsp)
	addl	$1, %ebp
	cmpl	$14, %ebp
	jne	.L830
.L850:
	addq	$168, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L848:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L851
.L825:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L826
	call	*8(%rax)
	jmp	.L823
	.p2align 4,,10
	.p2align 3
.L826:
	call	*%rdx
	jmp	.L823
	.p2align 4,,10
	.p2align 3
.L851:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L825
.L846:
	leaq	.LC26(%rip), %rdi
.LEHB90:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE90:
.L839:
	movq	%rax, %rbx
	jmp	.L831
.L838:
	movq	%rax, %rbx
	jmp	.L832
.L837:
	movq	%rax, %rbx
	jmp	.L833
.L836:
	movq	%rax, %rbx
	jmp	.L834
	.section	.gcc_except_table
.LLSDA5935:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5935-.LLSDACSB5935
.LLSDACSB5935:
	.uleb128 .LEHB84-.LFB5935
	.uleb128 .LEHE84-.LEHB84
	.uleb128 .L838-.LFB5935
	.uleb128 0
	.uleb128 .LEHB85-.LFB5935
	.uleb128 .LEHE85-.LEHB85
	.uleb128 .L839-.LFB5935
	.uleb128 0
	.uleb128 .LEHB86-.LFB5935
	.uleb128 .LEHE86-.LEHB86
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB87-.LFB5935
	.uleb128 .LEHE87-.LEHB87
	.uleb128 .L836-.LFB5935
	.uleb128 0
	.uleb128 .LEHB88-.LFB5935
	.uleb128 .LEHE88-.LEHB88
	.uleb128 .L837-.LFB5935
	.uleb128 0
	.uleb128 .LEHB89-.LFB5935
	.uleb128 .LEHE89-.LEHB89
	.uleb128 .L836-.LFB5935
	.uleb128 0
	.uleb128 .LEHB90-.LFB5935
	.uleb128 .LEHE90-.LEHB90
	.uleb128 .L838-.LFB5935
	.uleb128 0
.LLSDACSE5935:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5935
	.type	_ZN8halvoria14loadToneSoundsEv.cold, @function
_ZN8halvoria14loadToneSoundsEv.cold:
.LFSB5935:
.L831:
	.cfi_def_cfa_offset 224
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L832:
	movq	8(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L833:
	movq	16(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L834:
	movq	56(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L835
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
.L835:
	movq	%rbx, %rdi
.LEHB91:
	call	_Unwind_Resume@PLT
.LEHE91:
	.cfi_endproc
.LFE5935:
	.section	.gcc_except_table
.LLSDAC5935:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5935-.LLSDACSBC5935
.LLSDACSBC5935:
	.uleb128 .LEHB91-.LCOLDB33
	.uleb128 .LEHE91-.LEHB91
	.uleb128 0
	.uleb128 0
.LLSDACSEC5935:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria14loadToneSoundsEv, .-_ZN8halvoria14loadToneSoundsEv
	.section	.text.unlikely
	.size	_ZN8halvoria14loadToneSoundsEv.cold, .-_ZN8halvoria14loadToneSoundsEv.cold
.LCOLDE33:
	.text
.LHOTE33:
	.section	.text.unlikely
	.align 2
.LCOLDB34:
	.text
.LHOTB34:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria8gotFocusEv
	.type	_ZN8halvoria8gotFocusEv, @function
_ZN8halvoria8gotFocusEv:
.LFB5947:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5947
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register 6
	pushq	%r15
	.cfi_offset 15, -24
	movq	%rdi, %r15
	pushq	%r14
	pushq	%r13
	pushq	%r12
	pushq	%rbx
	subq	$56, %rsp
	.cfi_offset 14, -32
	.cfi_offset 13, -40
	.cfi_offset 12, -48
	.cfi_offset 3, -56
	movq	64(%rdi), %r12
	movq	56(%rdi), %r13
	movq	%r12, %rax
	subq	%r13, %rax
	cmpq	$208, %rax
	jne	.L873
	cmpl	$102, 116(%r15)
	je	.L874
.L852:
	leaq	-40(%rbp), %rsp
	popq	%rbx
	popq	%r12
	popq	%r13
	popq	%r14
	popq	%r15
	popq	%rbp
	.cfi_remember_state
	.cfi_def_cfa 7, 8
	ret
	.p2align 4,,10
	.p2align 3
.L873:
	.cfi_restore_state
	cmpq	%r12, %r13
	je	.L854
	movabsq	$4294967297, %r14
	movq	%r13, %rbx
	jmp	.L863
	.p2align 4,,10
	.p2align 3
.L878:
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L861:
	cmpl	$1, %eax
	je	.L875
.L856:
	addq	$16, %rbx
	cmpq	%rbx, %r12
	je	.L876
.L863:
	movq	8(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L856
	movq	8(%rdi), %rax
	leaq	8(%rdi), %rdx
	cmpq	%r14, %rax
	je	.L877
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L878
	movl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	jmp	.L861
	.p2align 4,,10
	.p2align 3
.L876:
	movq	%r13, 64(%r15)
.L854:
	movq	%r15, %rdi
.LEHB92:
	call	_ZN8halvoria14loadToneSoundsEv
	cmpl	$102, 116(%r15)
	jne	.L852
.L874:
	movl	48(%r15), %edi
	leaq	-64(%rbp), %rbx
	leaq	-80(%rbp), %r12
	call	_Z12deviceAssetsi@PLT
.LEHE92:
	subq	$8, %rsp
	movq	%rbx, -80(%rbp)
	xorl	%r9d, %r9d
	movl	60(%rax), %edx
	movb	$0, -52(%rbp)
	movl	$1, %r8d
	movq	%r12, %rsi
	movabsq	$7236281031296052803, %rax
	movl	$1718907950, -56(%rbp)
	movss	.LC22(%rip), %xmm0
	leaq	1000(%r15), %rdi
	movq	%rax, -64(%rbp)
	movl	$1, %ecx
	movq	$12, -72(%rbp)
	pushq	$0
.LEHB93:
	.cfi_escape 0x2e,0x10
	call	_ZN2tk12TrueTypeFont8loadFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEibbbfi@PLT
.LEHE93:
	movq	-80(%rbp), %rdi
	popq	%rax
	popq	%rdx
	cmpq	%rbx, %rdi
	je	.L852
	movq	-64(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	leaq	-40(%rbp), %rsp
	popq	%rbx
	popq	%r12
	popq	%r13
	popq	%r14
	popq	%r15
	popq	%rbp
	.cfi_remember_state
	.cfi_def_cfa 7, 8
	ret
	.p2align 4,,10
	.p2align 3
.L877:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L879
.L858:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L859
	call	*8(%rax)
	jmp	.L856
	.p2align 4,,10
	.p2align 3
.L875:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L856
	.p2align 4,,10
	.p2align 3
.L879:
	movq	%rdi, -88(%rbp)
	call	*%rdx
	movq	-88(%rbp), %rdi
	movq	(%rdi), %rax
	jmp	.L858
	.p2align 4,,10
	.p2align 3
.L859:
	call	*%rdx
	jmp	.L856
.L867:
	movq	%rax, %rbx
	jmp	.L866
	.section	.gcc_except_table
.LLSDA5947:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5947-.LLSDACSB5947
.LLSDACSB5947:
	.uleb128 .LEHB92-.LFB5947
	.uleb128 .LEHE92-.LEHB92
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB93-.LFB5947
	.uleb128 .LEHE93-.LEHB93
	.uleb128 .L867-.LFB5947
	.uleb128 0
.LLSDACSE5947:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5947
	.type	_ZN8halvoria8gotFocusEv.cold, @function
_ZN8halvoria8gotFocusEv.cold:
.LFSB5947:
.L866:
	.cfi_def_cfa 6, 16
	.cfi_offset 3, -56
	.cfi_offset 6, -16
	.cfi_offset 12, -48
	.cfi_offset 13, -40
	.cfi_offset 14, -32
	.cfi_offset 15, -24
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB94:
	call	_Unwind_Resume@PLT
.LEHE94:
	.cfi_endproc
.LFE5947:
	.section	.gcc_except_table
.LLSDAC5947:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5947-.LLSDACSBC5947
.LLSDACSBC5947:
	.uleb128 .LEHB94-.LCOLDB34
	.uleb128 .LEHE94-.LEHB94
	.uleb128 0
	.uleb128 0
.LLSDACSEC5947:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria8gotFocusEv, .-_ZN8halvoria8gotFocusEv
	.section	.text.unlikely
	.size	_ZN8halvoria8gotFocusEv.cold, .-_ZN8halvoria8gotFocusEv.cold
.LCOLDE34:
	.text
.LHOTE34:
	.set	.LTHUNK19,_ZN8halvoria8gotFocusEv
	.p2align 4
	.globl	_ZThn32_N8halvoria8gotFocusEv
	.type	_ZThn32_N8halvoria8gotFocusEv, @function
_ZThn32_N8halvoria8gotFocusEv:
.LFB7417:
	.cfi_startproc
	subq	$32, %rdi
	jmp	.LTHUNK19
	.cfi_endproc
.LFE7417:
	.size	_ZThn32_N8halvoria8gotFocusEv, .-_ZThn32_N8halvoria8gotFocusEv
	.section	.text.unlikely
	.align 2
.LCOLDB39:
	.text
.LHOTB39:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria5setupEv
	.type	_ZN8halvoria5setupEv, @function
_ZN8halvoria5setupEv:
.LFB5907:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5907
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	subq	$88, %rsp
	.cfi_def_cfa_offset 128
.LEHB95:
	call	_Z23authenticateLocalPlayerv@PLT
	movl	$0, 48(%rbp)
	movq	%rsp, %rbx
	leaq	32(%rsp), %r13
	movw	$0, 52(%rbp)
	call	_ZN2tk11screenWidthEv@PLT
	leaq	_ZSt4cout(%rip), %rsi
	movl	%eax, %edi
	call	_Z17chooseDeviceClassiRSo@PLT
	movl	$0, 1088(%rbp)
	movl	%eax, 48(%rbp)
	shrq	$32, %rax
	movw	%ax, 52(%rbp)
	call	_ZN2tk15enableSmoothingEv@PLT
	call	_ZN2tk19enableAlphaBlendingEv@PLT
	movl	$1, %edi
	call	_ZN2tk15setVerticalSyncEb@PLT
	movl	$255, %ecx
	xorl	%edx, %edx
	xorl	%esi, %esi
	xorl	%edi, %edi
	call	_ZN2tk18setBackgroundColorEiiii@PLT
	movl	$60, %edi
	call	_ZN2tk12setFrameRateEi@PLT
	call	_ZN8platform8settingsEv@PLT
	leaq	240(%rax), %rdi
	call	_ZN8platform9Analytics12startSessionERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	movq	%rbp, %rdi
	call	_ZN2tk19registerTouchEventsI8halvoriaEEvPT_
	call	_ZN2tk13alertsHandlerEv@PLT
	leaq	32(%rbp), %rsi
	movq	%rax, %rdi
	call	_ZN2tk13AlertsHandler11addListenerEPNS_14AlertsListenerE@PLT
	call	_ZN2tk9appWindowEv@PLT
	movl	$4, %esi
	movq	%rax, %rdi
	call	_ZN2tk9AppWindow14setOrientationEi@PLT
	movq	.LC1(%rip), %rax
	movdqa	.LC2(%rip), %xmm0
	movl	$0x437f0000, 148(%rbp)
	movb	$0, 152(%rbp)
	movq	%rax, 124(%rbp)
	movzwl	.LC3(%rip), %eax
	movb	$0, 164(%rbp)
	movw	%ax, 1048(%rbp)
	movq	.LC4(%rip), %rax
	movl	$0x00000000, 184(%rbp)
	movq	%rax, 136(%rbp)
	movq	.LC6(%rip), %rax
	movups	%xmm0, 108(%rbp)
	movss	.LC8(%rip), %xmm0
	movq	%rax, 156(%rbp)
	movups	%xmm0, 168(%rbp)
	call	_Z17preparePlayerFilev@PLT
	movq	%rbx, %rdi
	movl	$1, 192(%rbp)
	call	_ZN8platform8NSLocale18preferredLanguagesB5cxx11Ev@PLT
.LEHE95:
	movq	(%rsp), %rsi
	movq	%r13, %rdi
.LEHB96:
	call	_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE96:
	movq	32(%rsp), %rax
	leaq	48(%rsp), %rbx
	movq	1056(%rbp), %rdi
	cmpq	%rbx, %rax
	je	.L926
	leaq	1072(%rbp), %rdx
	cmpq	%rdx, %rdi
	je	.L927
	movdqu	40(%rsp), %xmm1
	movq	1072(%rbp), %rdx
	movq	%rax, 1056(%rbp)
	movups	%xmm1, 1064(%rbp)
	testq	%rdi, %rdi
	je	.L886
	movq	%rdi, 32(%rsp)
	movq	%rdx, 48(%rsp)
.L884:
	movq	$0, 40(%rsp)
	movb	$0, (%rdi)
	movq	32(%rsp), %rdi
	cmpq	%rbx, %rdi
	je	.L887
	movq	48(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L887:
	movq	8(%rsp), %r12
	movq	(%rsp), %rbx
	cmpq	%rbx, %r12
	je	.L888
	.p2align 4,,10
	.p2align 3
.L890:
	movq	(%rbx), %rdi
	leaq	16(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L889
	movq	16(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L889:
	addq	$32, %rbx
	cmpq	%rbx, %r12
	jne	.L890
	movq	(%rsp), %rbx
.L888:
	testq	%rbx, %rbx
	je	.L891
	movq	16(%rsp), %rsi
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	call	_ZdlPvm@PLT
.L891:
	movq	%rbp, %rdi
.LEHB97:
	call	_ZN8halvoria10loadAssetsEv
	movq	%rbp, %rdi
	call	_ZN8halvoria14loadToneSoundsEv
	call	_Z11creditsTextB5cxx11v@PLT
	movq	304(%rbp), %rdi
	movq	%rax, %rdx
	cmpq	312(%rbp), %rdi
	je	.L892
	leaq	16(%rdi), %rax
	movq	%rax, (%rdi)
	movq	8(%rdx), %rax
	movq	(%rdx), %rsi
	addq	%rsi, %rax
	movq	%rax, %rdx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0
	addq	$32, 304(%rbp)
.L893:
	movb	$0, 104(%rbp)
	movq	%rbp, %rdi
	call	_Z14loadPlayerDataR8halvoria@PLT
.LEHE97:
	cmpb	$0, 1049(%rbp)
	je	.L894
	movq	.LC35(%rip), %rax
	pxor	%xmm0, %xmm0
	movl	$12, %edi
	movl	$70, 8(%rsp)
	movq	$0, 48(%rsp)
	movq	%rax, (%rsp)
	movaps	%xmm0, 32(%rsp)
.LEHB98:
	call	_Znwm@PLT
.LEHE98:
	movq	(%rsp), %rcx
	leaq	12(%rax), %rdx
	movq	%rcx, (%rax)
	movl	8(%rsp), %ecx
	movl	%ecx, 8(%rax)
.L895:
	movq	320(%rbp), %rdi
	movq	336(%rbp), %rsi
	movq	%rax, 320(%rbp)
	movq	%rdx, 328(%rbp)
	movq	%rdx, 336(%rbp)
	testq	%rdi, %rdi
	je	.L898
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L898:
	movdqa	.LC36(%rip), %xmm0
	movq	344(%rbp), %rdi
	movq	360(%rbp), %rax
	movaps	%xmm0, 32(%rsp)
	movdqa	.LC37(%rip), %xmm0
	subq	%rdi, %rax
	movaps	%xmm0, 48(%rsp)
	movdqa	.LC38(%rip), %xmm0
	movaps	%xmm0, 64(%rsp)
	cmpq	$47, %rax
	ja	.L899
	movl	$48, %edi
.LEHB99:
	call	_Znwm@PLT
.LEHE99:
	movdqa	32(%rsp), %xmm2
	movdqa	48(%rsp), %xmm3
	movdqa	64(%rsp), %xmm4
	movq	344(%rbp), %rdi
	movq	%rax, %rbx
	movups	%xmm2, (%rax)
	movups	%xmm3, 16(%rax)
	movups	%xmm4, 32(%rax)
	testq	%rdi, %rdi
	je	.L900
	movq	360(%rbp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L900:
	movq	%rbx, 344(%rbp)
	addq	$48, %rbx
	movq	%rbx, 352(%rbp)
	movq	%rbx, 360(%rbp)
.L880:
	addq	$88, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L927:
	.cfi_restore_state
	movdqu	40(%rsp), %xmm5
	movq	%rax, 1056(%rbp)
	movups	%xmm5, 1064(%rbp)
.L886:
	movq	%rbx, 32(%rsp)
	leaq	48(%rsp), %rbx
	movq	%rbx, %rdi
	jmp	.L884
	.p2align 4,,10
	.p2align 3
.L894:
	pxor	%xmm0, %xmm0
	movl	$4, %edi
	movq	$0, 48(%rsp)
	movaps	%xmm0, 32(%rsp)
.LEHB100:
	call	_Znwm@PLT
.LEHE100:
	movl	$1000, (%rax)
	leaq	4(%rax), %rdx
	jmp	.L895
	.p2align 4,,10
	.p2align 3
.L899:
	movq	352(%rbp), %rcx
	movq	%rcx, %rdx
	subq	%rdi, %rdx
	cmpq	$47, %rdx
	jbe	.L902
	movdqa	32(%rsp), %xmm5
	addq	$48, %rdi
	movups	%xmm5, -48(%rdi)
	movdqa	48(%rsp), %xmm6
	movups	%xmm6, -32(%rdi)
	movdqa	64(%rsp), %xmm7
	movups	%xmm7, -16(%rdi)
	cmpq	352(%rbp), %rdi
	je	.L880
	movq	%rdi, 352(%rbp)
	addq	$88, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L892:
	.cfi_restore_state
	leaq	296(%rbp), %rax
	movq	%rdi, %rsi
	movq	%rax, %rdi
.LEHB101:
	call	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EE17_M_realloc_insertIJRKS5_EEEvN9__gnu_cxx17__normal_iteratorIPS5_S7_EEDpOT_
.LEHE101:
	jmp	.L893
	.p2align 4,,10
	.p2align 3
.L926:
	movq	40(%rsp), %rdx
	testq	%rdx, %rdx
	je	.L882
	cmpq	$1, %rdx
	je	.L928
	movq	%rbx, %rsi
	call	memcpy@PLT
	movq	40(%rsp), %rdx
	movq	1056(%rbp), %rdi
.L882:
	movq	%rdx, 1064(%rbp)
	movb	$0, (%rdi,%rdx)
	movq	32(%rsp), %rdi
	jmp	.L884
	.p2align 4,,10
	.p2align 3
.L902:
	leaq	0(%r13,%rdx), %r12
	leaq	80(%rsp), %rbx
	subq	%r12, %rbx
	cmpq	%r13, %r12
	je	.L903
	movq	%r13, %rsi
	call	memcpy@PLT
	leaq	80(%rsp), %rax
	movq	352(%rbp), %rcx
	cmpq	%rax, %r12
	jne	.L903
.L904:
	addq	%rbx, %rcx
	movq	%rcx, 352(%rbp)
	addq	$88, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
.L903:
	.cfi_restore_state
	movq	%rcx, %rdi
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	%rax, %rcx
	jmp	.L904
.L928:
	movzbl	48(%rsp), %eax
	movb	%al, (%rdi)
	movq	40(%rsp), %rdx
	movq	1056(%rbp), %rdi
	jmp	.L882
.L906:
	movq	%rax, %rbp
	jmp	.L905
.L907:
	movq	%rax, %rbx
	jmp	.L896
.L908:
	movq	%rax, %rbx
	jmp	.L897
	.section	.gcc_except_table
.LLSDA5907:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5907-.LLSDACSB5907
.LLSDACSB5907:
	.uleb128 .LEHB95-.LFB5907
	.uleb128 .LEHE95-.LEHB95
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB96-.LFB5907
	.uleb128 .LEHE96-.LEHB96
	.uleb128 .L906-.LFB5907
	.uleb128 0
	.uleb128 .LEHB97-.LFB5907
	.uleb128 .LEHE97-.LEHB97
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB98-.LFB5907
	.uleb128 .LEHE98-.LEHB98
	.uleb128 .L907-.LFB5907
	.uleb128 0
	.uleb128 .LEHB99-.LFB5907
	.uleb128 .LEHE99-.LEHB99
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB100-.LFB5907
	.uleb128 .LEHE100-.LEHB100
	.uleb128 .L908-.LFB5907
	.uleb128 0
	.uleb128 .LEHB101-.LFB5907
	.uleb128 .LEHE101-.LEHB101
	.uleb128 0
	.uleb128 0
.LLSDACSE5907:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5907
	.type	_ZN8halvoria5setupEv.cold, @function
_ZN8halvoria5setupEv.cold:
.LFSB5907:
.L905:
	.cfi_def_cfa_offset 128
	.cfi_offset 3, -40
	.cfi_offset 6, -32
	.cfi_offset 12, -24
	.cfi_offset 13, -16
	movq	%rbx, %rdi
	call	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev
	movq	%rbp, %rdi
.LEHB102:
	call	_Unwind_Resume@PLT
.L896:
	movq	%r13, %rdi
	call	_ZNSt12_Vector_baseIiSaIiEED2Ev
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L897:
	movq	%r13, %rdi
	call	_ZNSt12_Vector_baseIiSaIiEED2Ev
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE102:
	.cfi_endproc
.LFE5907:
	.section	.gcc_except_table
.LLSDAC5907:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5907-.LLSDACSBC5907
.LLSDACSBC5907:
	.uleb128 .LEHB102-.LCOLDB39
	.uleb128 .LEHE102-.LEHB102
	.uleb128 0
	.uleb128 0
.LLSDACSEC5907:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria5setupEv, .-_ZN8halvoria5setupEv
	.section	.text.unlikely
	.size	_ZN8halvoria5setupEv.cold, .-_ZN8halvoria5setupEv.cold
.LCOLDE39:
	.text
.LHOTE39:
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.type	_GLOBAL__sub_I__ZN8halvoriaC2Ev, @function
_GLOBAL__sub_I__ZN8halvoriaC2Ev:
.LFB7360:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZStL8__ioinit(%rip), %rbx
	movq	%rbx, %rdi
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 8
	leaq	__dso_handle(%rip), %rdx
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE7360:
	.size	_GLOBAL__sub_I__ZN8halvoriaC2Ev, .-_GLOBAL__sub_I__ZN8halvoriaC2Ev
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I__ZN8halvoriaC2Ev
	.weak	_ZTSN2tk14AlertsListenerE
	.section	.rodata._ZTSN2tk14AlertsListenerE,"aG",@progbits,_ZTSN2tk14AlertsListenerE,comdat
	.align 16
	.type	_ZTSN2tk14AlertsListenerE, @object
	.size	_ZTSN2tk14AlertsListenerE, 22
_ZTSN2tk14AlertsListenerE:
	.string	"N2tk14AlertsListenerE"
	.weak	_ZTIN2tk14AlertsListenerE
	.section	.data.rel.ro._ZTIN2tk14AlertsListenerE,"awG",@progbits,_ZTIN2tk14AlertsListenerE,comdat
	.align 8
	.type	_ZTIN2tk14AlertsListenerE, @object
	.size	_ZTIN2tk14AlertsListenerE, 16
_ZTIN2tk14AlertsListenerE:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSN2tk14AlertsListenerE
	.weak	_ZTSN2tk14BaseSoundInputE
	.section	.rodata._ZTSN2tk14BaseSoundInputE,"aG",@progbits,_ZTSN2tk14BaseSoundInputE,comdat
	.align 16
	.type	_ZTSN2tk14BaseSoundInputE, @object
	.size	_ZTSN2tk14BaseSoundInputE, 22
_ZTSN2tk14BaseSoundInputE:
	.string	"N2tk14BaseSoundInputE"
	.weak	_ZTIN2tk14BaseSoundInputE
	.section	.data.rel.ro._ZTIN2tk14BaseSoundInputE,"awG",@progbits,_ZTIN2tk14BaseSoundInputE,comdat
	.align 8
	.type	_ZTIN2tk14BaseSoundInputE, @object
	.size	_ZTIN2tk14BaseSoundInputE, 16
_ZTIN2tk14BaseSoundInputE:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSN2tk14BaseSoundInputE
	.weak	_ZTSN2tk15BaseSoundOutputE
	.section	.rodata._ZTSN2tk15BaseSoundOutputE,"aG",@progbits,_ZTSN2tk15BaseSoundOutputE,comdat
	.align 16
	.type	_ZTSN2tk15BaseSoundOutputE, @object
	.size	_ZTSN2tk15BaseSoundOutputE, 23
_ZTSN2tk15BaseSoundOutputE:
	.string	"N2tk15BaseSoundOutputE"
	.weak	_ZTIN2tk15BaseSoundOutputE
	.section	.data.rel.ro._ZTIN2tk15BaseSoundOutputE,"awG",@progbits,_ZTIN2tk15BaseSoundOutputE,comdat
	.align 8
	.type	_ZTIN2tk15BaseSoundOutputE, @object
	.size	_ZTIN2tk15BaseSoundOutputE, 16
_ZTIN2tk15BaseSoundOutputE:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSN2tk15BaseSoundOutputE
	.weak	_ZTSN2tk7BaseAppE
	.section	.rodata._ZTSN2tk7BaseAppE,"aG",@progbits,_ZTSN2tk7BaseAppE,comdat
	.align 8
	.type	_ZTSN2tk7BaseAppE, @object
	.size	_ZTSN2tk7BaseAppE, 14
_ZTSN2tk7BaseAppE:
	.string	"N2tk7BaseAppE"
	.weak	_ZTIN2tk7BaseAppE
	.section	.data.rel.ro._ZTIN2tk7BaseAppE,"awG",@progbits,_ZTIN2tk7BaseAppE,comdat
	.align 8
	.type	_ZTIN2tk7BaseAppE, @object
	.size	_ZTIN2tk7BaseAppE, 56
_ZTIN2tk7BaseAppE:
	.quad	_ZTVN10__cxxabiv121__vmi_class_type_infoE+16
	.quad	_ZTSN2tk7BaseAppE
	.long	0
	.long	2
	.quad	_ZTIN2tk14BaseSoundInputE
	.quad	2
	.quad	_ZTIN2tk15BaseSoundOutputE
	.quad	2050
	.weak	_ZTSN2tk18MultiTouchListenerE
	.section	.rodata._ZTSN2tk18MultiTouchListenerE,"aG",@progbits,_ZTSN2tk18MultiTouchListenerE,comdat
	.align 16
	.type	_ZTSN2tk18MultiTouchListenerE, @object
	.size	_ZTSN2tk18MultiTouchListenerE, 26
_ZTSN2tk18MultiTouchListenerE:
	.string	"N2tk18MultiTouchListenerE"
	.weak	_ZTIN2tk18MultiTouchListenerE
	.section	.data.rel.ro._ZTIN2tk18MultiTouchListenerE,"awG",@progbits,_ZTIN2tk18MultiTouchListenerE,comdat
	.align 8
	.type	_ZTIN2tk18MultiTouchListenerE, @object
	.size	_ZTIN2tk18MultiTouchListenerE, 16
_ZTIN2tk18MultiTouchListenerE:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSN2tk18MultiTouchListenerE
	.weak	_ZTSN2tk8TouchAppE
	.section	.rodata._ZTSN2tk8TouchAppE,"aG",@progbits,_ZTSN2tk8TouchAppE,comdat
	.align 8
	.type	_ZTSN2tk8TouchAppE, @object
	.size	_ZTSN2tk8TouchAppE, 15
_ZTSN2tk8TouchAppE:
	.string	"N2tk8TouchAppE"
	.weak	_ZTIN2tk8TouchAppE
	.section	.data.rel.ro._ZTIN2tk8TouchAppE,"awG",@progbits,_ZTIN2tk8TouchAppE,comdat
	.align 8
	.type	_ZTIN2tk8TouchAppE, @object
	.size	_ZTIN2tk8TouchAppE, 72
_ZTIN2tk8TouchAppE:
	.quad	_ZTVN10__cxxabiv121__vmi_class_type_infoE+16
	.quad	_ZTSN2tk8TouchAppE
	.long	0
	.long	3
	.quad	_ZTIN2tk7BaseAppE
	.quad	2
	.quad	_ZTIN2tk14AlertsListenerE
	.quad	8194
	.quad	_ZTIN2tk18MultiTouchListenerE
	.quad	10242
	.weak	_ZTS8halvoria
	.section	.rodata._ZTS8halvoria,"aG",@progbits,_ZTS8halvoria,comdat
	.align 8
	.type	_ZTS8halvoria, @object
	.size	_ZTS8halvoria, 10
_ZTS8halvoria:
	.string	"8halvoria"
	.weak	_ZTI8halvoria
	.section	.data.rel.ro._ZTI8halvoria,"awG",@progbits,_ZTI8halvoria,comdat
	.align 8
	.type	_ZTI8halvoria, @object
	.size	_ZTI8halvoria, 24
_ZTI8halvoria:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTS8halvoria
	.quad	_ZTIN2tk8TouchAppE
	.weak	_ZTSN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE
	.section	.rodata._ZTSN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE,"aG",@progbits,_ZTSN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE,comdat
	.align 32
	.type	_ZTSN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE, @object
	.size	_ZTSN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE, 49
_ZTSN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE:
	.string	"N4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE"
	.weak	_ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE
	.section	.data.rel.ro._ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE,"awG",@progbits,_ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE,comdat
	.align 8
	.type	_ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE, @object
	.size	_ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE, 16
_ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE
	.weak	_ZTSN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE
	.section	.rodata._ZTSN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE,"aG",@progbits,_ZTSN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE,comdat
	.align 32
	.type	_ZTSN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE, @object
	.size	_ZTSN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE, 53
_ZTSN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE:
	.string	"N4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE"
	.weak	_ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE
	.section	.data.rel.ro._ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE,"awG",@progbits,_ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE,comdat
	.align 8
	.type	_ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE, @object
	.size	_ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE, 24
_ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTSN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE
	.quad	_ZTIN4Poco16AbstractDelegateIN2tk14TouchEventArgsEEE
	.weak	_ZTV8halvoria
	.section	.data.rel.ro._ZTV8halvoria,"awG",@progbits,_ZTV8halvoria,comdat
	.align 8
	.type	_ZTV8halvoria, @object
	.size	_ZTV8halvoria, 520
_ZTV8halvoria:
	.quad	0
	.quad	_ZTI8halvoria
	.quad	_ZN8halvoriaD1Ev
	.quad	_ZN8halvoriaD0Ev
	.quad	_ZN2tk14BaseSoundInput7audioInEPfii
	.quad	_ZN2tk14BaseSoundInput14audioInStartedEv
	.quad	_ZN2tk14BaseSoundInput14audioInStoppedEv
	.quad	_ZN8halvoria5setupEv
	.quad	_ZN8halvoria6updateEv
	.quad	_ZN8halvoria4drawEv
	.quad	_ZN8halvoria4exitEv
	.quad	_ZN2tk7BaseApp10keyPressedEi
	.quad	_ZN2tk7BaseApp11keyReleasedEi
	.quad	_ZN2tk7BaseApp10mouseMovedEii
	.quad	_ZN2tk7BaseApp13mouseScrolledEff
	.quad	_ZN2tk7BaseApp12mouseDraggedEiii
	.quad	_ZN2tk7BaseApp12mousePressedEiii
	.quad	_ZN2tk7BaseApp13mouseReleasedEv
	.quad	_ZN2tk7BaseApp13mouseReleasedEiii
	.quad	_ZN2tk7BaseApp13windowResizedEii
	.quad	_ZN2tk7BaseApp11windowMovedEii
	.quad	_ZN2tk7BaseApp11windowShownEv
	.quad	_ZN2tk7BaseApp12windowHiddenEv
	.quad	_ZN2tk7BaseApp13windowEnteredEv
	.quad	_ZN2tk7BaseApp10windowLeftEv
	.quad	_ZN2tk7BaseApp11fileDroppedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.quad	_ZN8halvoria9lostFocusEv
	.quad	_ZN8halvoria8gotFocusEv
	.quad	_ZN8halvoria16gotMemoryWarningEv
	.quad	_ZN8halvoria9touchDownERN2tk14TouchEventArgsE
	.quad	_ZN8halvoria10touchMovedERN2tk14TouchEventArgsE
	.quad	_ZN8halvoria7touchUpERN2tk14TouchEventArgsE
	.quad	_ZN8halvoria14touchDoubleTapERN2tk14TouchEventArgsE
	.quad	_ZN8halvoria14touchCancelledERN2tk14TouchEventArgsE
	.quad	_ZN8halvoria24deviceOrientationChangedEi
	.quad	-8
	.quad	_ZTI8halvoria
	.quad	_ZThn8_N8halvoriaD1Ev
	.quad	_ZThn8_N8halvoriaD0Ev
	.quad	_ZN2tk15BaseSoundOutput8audioOutEPfii
	.quad	_ZN2tk15BaseSoundOutput15audioOutStartedEv
	.quad	_ZN2tk15BaseSoundOutput15audioOutStoppedEv
	.quad	-32
	.quad	_ZTI8halvoria
	.quad	_ZThn32_N8halvoriaD1Ev
	.quad	_ZThn32_N8halvoriaD0Ev
	.quad	_ZThn32_N8halvoria9lostFocusEv
	.quad	_ZThn32_N8halvoria8gotFocusEv
	.quad	_ZThn32_N8halvoria16gotMemoryWarningEv
	.quad	_ZThn32_N8halvoria24deviceOrientationChangedEi
	.quad	_ZN2tk14AlertsListener15launchedWithURLERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.quad	-40
	.quad	_ZTI8halvoria
	.quad	_ZThn40_N8halvoriaD1Ev
	.quad	_ZThn40_N8halvoriaD0Ev
	.quad	_ZN2tk18MultiTouchListener9touchDownEffi
	.quad	_ZN2tk18MultiTouchListener10touchMovedEffi
	.quad	_ZN2tk18MultiTouchListener7touchUpEffi
	.quad	_ZN2tk18MultiTouchListener14touchDoubleTapEffi
	.quad	_ZN2tk18MultiTouchListener14touchCancelledEffi
	.quad	_ZN2tk18MultiTouchListener9touchDownERKNS_14TouchEventArgsE
	.quad	_ZN2tk18MultiTouchListener10touchMovedERKNS_14TouchEventArgsE
	.quad	_ZN2tk18MultiTouchListener7touchUpERKNS_14TouchEventArgsE
	.quad	_ZN2tk18MultiTouchListener14touchDoubleTapERKNS_14TouchEventArgsE
	.quad	_ZN2tk18MultiTouchListener14touchCancelledERKNS_14TouchEventArgsE
	.weak	_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE
	.section	.data.rel.ro.local._ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE,"awG",@progbits,_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE,comdat
	.align 8
	.type	_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE, @object
	.size	_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE, 72
_ZTVN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE:
	.quad	0
	.quad	_ZTIN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EEE
	.quad	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED1Ev
	.quad	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EED0Ev
	.quad	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6notifyEPKvRS3_
	.quad	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE6equalsERKNS_16AbstractDelegateIS3_EE
	.quad	_ZNK4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE5cloneEv
	.quad	_ZN4Poco8DelegateI8halvoriaN2tk14TouchEventArgsELb0EE7disableEv
	.quad	_ZNK4Poco16AbstractDelegateIN2tk14TouchEventArgsEE6unwrapEv
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.set	.LC1,.LC2+8
	.section	.rodata.cst16,"aM",@progbits,16
	.align 16
.LC2:
	.long	480
	.long	320
	.long	-1
	.long	-1
	.section	.rodata.cst2,"aM",@progbits,2
	.align 2
.LC3:
	.byte	0
	.byte	1
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC4:
	.long	1132396544
	.long	1084227584
	.align 8
.LC6:
	.long	1084227584
	.long	1101004800
	.section	.rodata.cst16
	.align 16
.LC8:
	.long	1022739087
	.long	0
	.long	0
	.long	0
	.section	.rodata.cst8
	.align 8
.LC13:
	.long	0
	.long	3553
	.align 8
.LC14:
	.long	6408
	.long	5121
	.section	.data.rel.ro,"aw"
	.align 8
.LC20:
	.quad	_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE+16
	.align 8
.LC21:
	.quad	_ZTVSt15basic_streambufIcSt11char_traitsIcEE+16
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC22:
	.long	1050253722
	.align 4
.LC23:
	.long	1099956224
	.align 4
.LC24:
	.long	1063675494
	.align 4
.LC30:
	.long	1051931443
	.section	.rodata.cst8
	.align 8
.LC35:
	.long	30
	.long	50
	.section	.rodata.cst16
	.align 16
.LC36:
	.long	5
	.long	10
	.long	20
	.long	30
	.align 16
.LC37:
	.long	45
	.long	55
	.long	65
	.long	75
	.align 16
.LC38:
	.long	85
	.long	90
	.long	100
	.long	103
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
